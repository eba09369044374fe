#pragma once
// The game's configuration tables in their loading order, one line each in GameTables.cpp: the translation
// table first, so every later text can be translated. A table the game has no class for yet is listed by name
// alone; its file is not read.
#include "core/TableManager.h"

#include <span>

std::span<const TableFile> GameTables();

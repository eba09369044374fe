#pragma once
// EmRoleFeelType: the feeling a bubble shows; only angry and anfu (soothing) have an icon.
enum class EmRoleFeelType { angry = 0, happy = 1, disappoint = 2, anxious = 3, want = 4, anfu = 5 };

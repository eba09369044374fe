/*
 * Keeps one group's active flag in memory and in the local save: Load reads it, and SetIsActive
 * writes each value through at once.
 */
#include "economy/ModelGroupData.h"

#include "core/LocalSave.h"

ModelGroupData::ModelGroupData(int groupID) : ModelGroupID(groupID) {}

std::string ModelGroupData::Key() const {
    return "KELMAR2_ModelGroup_isActive_" + std::to_string(ModelGroupID);
}

void ModelGroupData::Load() {
    isActive = LocalSave::LoadData_bool(Key(), false);
}

void ModelGroupData::SetIsActive(bool value) {
    isActive = value;
    LocalSave::SaveData_bool(Key(), value);
}

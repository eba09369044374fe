#pragma once
// ModelGroupData: whether a manager group is active.
// - The key has no scene id: a group activated in one game scene is active in the other as well.
#include <string>

class ModelGroupData {
public:
    explicit ModelGroupData(int groupID);

    int ModelGroupID;

    void Load();
    bool IsActive() const { return isActive; }
    void SetIsActive(bool value);

private:
    std::string Key() const;

    bool isActive = false;
};

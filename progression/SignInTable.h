#pragma once
// SignInTable: the table "signIn", one row per day of the sign-in cycle, looked up by day.
#include "core/JsonTable.h"
#include "core/Singleton.h"

struct SignInInfo {
    int day = 0;
    int reward_type = 0; // 0 coins, 1 diamonds, any other value a manager
    int reward_id = 0;
    int reward_number = 0;

    static void Read(JsonRow& in, SignInInfo& row);
};

class SignInTable : public JsonTable<SignInInfo>, public Singleton<SignInTable> {
public:
    SignInTable();

    // The days of the sign-in cycle: the number of rows loaded (0 before loading).
    int SigninMaxDay() const { return static_cast<int>(Rows().size()); }
    const SignInInfo* GetSignInInfo(int day);

private:
    // Passes the cycle's days down to the profile, which reads the stored days claimed against them.
    void BuildIndexes() override;
};

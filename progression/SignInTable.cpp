#include "progression/SignInTable.h"

#include "core/GlobalData.h"

void SignInInfo::Read(JsonRow& in, SignInInfo& row) {
    in.Read("day", row.day);
    in.Read("reward_type", row.reward_type);
    in.Read("reward_id", row.reward_id);
    in.Read("reward_number", row.reward_number);
}

SignInTable::SignInTable() : JsonTable("signIn") {}

const SignInInfo* SignInTable::GetSignInInfo(int day) {
    return FindFirst(&SignInInfo::day, day, "Can't get SignIn meta info with ID: ");
}

void SignInTable::BuildIndexes() {
    GlobalData::SetSignInDays(SigninMaxDay());
}

// gen-tables: writes the economy tables from the balance parameters, checks the shipped ones,
// validates every table and estimates how long the factories take to open.
#include "tools/gen-tables/EconomyTables.h"
#include "tools/gen-tables/Parameters.h"
#include "tools/gen-tables/ProgressReport.h"
#include "tools/gen-tables/TableFiles.h"
#include "tools/gen-tables/TableValidator.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

int Write(const std::string& root) {
    return gentables::WriteTables(root, gentables::BuildEconomyTables(gentables::DefaultParameters())) ? 0 : 1;
}

int Check(const std::string& root) {
    const auto differing =
        gentables::DifferingTables(root, gentables::BuildEconomyTables(gentables::DefaultParameters()));
    for (const auto& name : differing)
        std::cout << "differs from a fresh run: " << name << "\n";
    return differing.empty() ? 0 : 1;
}

int Validate(const std::string& root) {
    std::vector<std::string> errors;
    const auto tables = gentables::ReadTables(root, errors);
    for (const auto& error : gentables::ValidateTables(tables))
        errors.push_back(error);
    for (const auto& error : errors)
        std::cout << error << "\n";
    return errors.empty() ? 0 : 1;
}

int Report() {
    const auto& parameters = gentables::DefaultParameters();
    std::cout << gentables::ProgressReport(gentables::BuildEconomyTables(parameters), parameters);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Economy table generator and table validator"};
    std::string out;
    std::string check;
    std::string validate;
    bool report = false;
    auto* outOption = app.add_option("--out", out, "write the generated tables under DIR/json");
    auto* checkOption = app.add_option("--check", check, "list the generated tables under DIR/json that differ");
    auto* validateOption = app.add_option("--validate", validate, "check every table under DIR against its rules");
    auto* reportOption = app.add_flag("--report", report, "print the estimated time to open each factory");
    app.require_option(1);
    outOption->excludes(checkOption, validateOption, reportOption);
    checkOption->excludes(validateOption, reportOption);
    validateOption->excludes(reportOption);
    CLI11_PARSE(app, argc, argv);
    if (!out.empty()) return Write(out);
    if (!check.empty()) return Check(check);
    if (!validate.empty()) return Validate(validate);
    return Report();
}

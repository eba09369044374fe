// gen-floors: writes the ten factory floors from their layout parameters, checks the shipped ones against a
// fresh run, and validates the floors under a resources folder.
#include "tools/gen-floors/DocumentFiles.h"
#include "tools/gen-floors/FloorDocuments.h"
#include "tools/gen-floors/FloorValidator.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

// The documents a fresh run builds from the unit table under `root`; none when the table cannot be read.
std::optional<genfloors::DocumentSet> Fresh(const std::string& root) {
    std::vector<std::string> errors;
    const auto table = genfloors::ReadFloorTable(root, errors);
    for (const auto& error : errors)
        std::cout << error << "\n";
    if (!errors.empty()) return std::nullopt;
    return genfloors::BuildFloorDocuments(table);
}

int Write(const std::string& root) {
    const auto documents = Fresh(root);
    return documents && genfloors::WriteDocuments(root, *documents) ? 0 : 1;
}

int Check(const std::string& root) {
    const auto documents = Fresh(root);
    if (!documents) return 1;
    const auto differing = genfloors::DifferingDocuments(root, *documents);
    for (const auto& name : differing)
        std::cout << "differs from a fresh run: " << name << "\n";
    return differing.empty() ? 0 : 1;
}

int Validate(const std::string& root) {
    const auto problems = genfloors::ValidateFloors(root);
    for (const auto& problem : problems)
        std::cout << problem << "\n";
    return problems.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Factory floor generator and floor validator"};
    std::string out;
    std::string check;
    std::string validate;
    auto* outOption = app.add_option("--out", out, "write the generated floors under DIR (a resources folder)");
    auto* checkOption = app.add_option("--check", check, "list the generated floor files under DIR that differ");
    auto* validateOption = app.add_option("--validate", validate, "check the floors under DIR against their rules");
    app.require_option(1);
    outOption->excludes(checkOption, validateOption);
    checkOption->excludes(validateOption);
    CLI11_PARSE(app, argc, argv);
    if (!out.empty()) return Write(out);
    if (!check.empty()) return Check(check);
    return Validate(validate);
}

// Writes the generated sheets and texts into a resource folder and prints the estimated time to each level.

#include "SheetMaker.h"

#include <CLI/CLI.hpp>
#include <filesystem>

int main(int argc, char** argv)
{
    CLI::App app{"Writes the long configuration sheets and their texts."};
    std::filesystem::path resources = "resources";
    app.add_option("resources", resources, "the resource folder")->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);

    std::filesystem::create_directories(resources / "_GLD");
    sheets::Texts texts;
    std::vector<sheets::Step> steps;
    sheets::WriteBuildings(resources, texts, steps);
    sheets::WriteCars(resources, texts);
    sheets::WriteTasks(resources, texts);
    sheets::WriteTexts(resources, texts);
    sheets::PrintEstimate(steps);
    return 0;
}

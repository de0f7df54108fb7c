#pragma once

#include "BuildingModel.h"
#include "Calculator.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kxtest {

// The kernel data shipped with the program.
inline std::filesystem::path kernelDataFolder()
{
    return std::filesystem::path(KX_SOURCE_DATA_DIR) / "din18599";
}

// A copy of the shipped data in a folder of its own, so that a test can set its own table values.
class DataFolderCopy
{
public:
    explicit DataFolderCopy(const std::string &tag)
    {
        m_path = std::filesystem::temp_directory_path() / ("kx-kernel-data-copy-" + tag);
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
        for (const auto &entry : std::filesystem::directory_iterator(kernelDataFolder()))
            std::filesystem::copy_file(entry.path(), m_path / entry.path().filename());
    }
    ~DataFolderCopy() { std::filesystem::remove_all(m_path); }
    DataFolderCopy(const DataFolderCopy &) = delete;
    DataFolderCopy &operator=(const DataFolderCopy &) = delete;
    const std::filesystem::path &path() const { return m_path; }
    void write(const char *file, const std::string &content) const
    {
        std::ofstream(m_path / file, std::ios::trunc) << content;
    }

private:
    std::filesystem::path m_path;
};

// A calculator on the shipped data that records every event it posts.
struct RecordingCalculator
{
    din18599::Calculator calculator;
    std::vector<std::pair<din18599::EventKind, din18599::KernelMessage>> events;

    explicit RecordingCalculator(const std::filesystem::path &folder = kernelDataFolder())
    {
        calculator.init(folder, "", "");
        calculator.events().connect([this](din18599::EventKind kind, const din18599::KernelMessage &m) {
            events.emplace_back(kind, m);
        });
    }
    int count(din18599::EventKind kind) const
    {
        int n = 0;
        for (const auto &e : events)
            n += e.first == kind ? 1 : 0;
        return n;
    }
};

// The one-zone office box of the hand calculation: 10 m x 10 m, 3 m clear height, windows on all four
// sides, flat roof to outside air, floor on the ground.
struct OfficeBox
{
    static constexpr double wallU = 0.28, windowU = 1.3, roofU = 0.20, floorU = 0.35, windowG = 0.6;
    static constexpr double windowSouth = 8.0, windowEast = 4.0, windowWest = 4.0, windowNorth = 2.0;

    static din18599::Zone *build(din18599::BuildingModel &building, const std::string &zoneId = "Z1")
    {
        using namespace din18599;
        Zone *zone = building.createZone(zoneId, "Büro");
        zone->setProfileId("u01");
        zone->setNetFloorArea(100.0);
        zone->setNetVolume(300.0);
        zone->setGrossVolume(10.5 * 10.5 * 3.5);
        zone->setCapacityMode(CapacityMode::Medium);
        zone->setThermalBridgeMode(ThermalBridgeMode::Reduced);
        zone->ground().setNumber("floorPerimeter", 40.0);
        zone->ventilation().setStandardPair(ventilationkey::n50, false, 2.0);

        struct Wall { const char *id; Orientation orientation; double window; };
        const Wall walls[] = {{"N", Orientation::North, windowNorth}, {"E", Orientation::East, windowEast},
                              {"S", Orientation::South, windowSouth}, {"W", Orientation::West, windowWest}};
        for (const Wall &w : walls) {
            OpaqueElement *e = zone->createElement(zoneId + "-wall-" + w.id, std::string("Wand ") + w.id);
            e->setAdjacency(AdjacencyCode::OutsideAir);
            e->setFxKind(FxKind::Plain);
            e->setNetArea(30.0 - w.window);
            e->setUValue(wallU);
            e->setOrientation(w.orientation);
            e->setInclination(Incline::Vertical);
            Window *win = e->createWindow(ElementKind::Window, zoneId + "-window-" + w.id, std::string("Fenster ") + w.id);
            win->setArea(w.window);
            win->setUValue(windowU);
            win->setGPerpendicular(windowG);
            win->setFrameFactor(0.7);
        }
        OpaqueElement *roof = zone->createElement(zoneId + "-roof", "Dach");
        roof->setAdjacency(AdjacencyCode::OutsideAir);
        roof->setFxKind(FxKind::Roof);
        roof->setNetArea(100.0);
        roof->setUValue(roofU);
        roof->setInclination(Incline::Horizontal);
        OpaqueElement *floor = zone->createElement(zoneId + "-floor", "Bodenplatte");
        floor->setAdjacency(AdjacencyCode::Ground);
        floor->setFxKind(FxKind::FloorOnGround);
        floor->setNetArea(100.0);
        floor->setUValue(floorU);
        floor->setInclination(Incline::Horizontal);
        return zone;
    }
};

} // namespace kxtest

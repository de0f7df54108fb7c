// The kernel's data folder: profiles, reference climate and DHW reference values.
#include "KernelData.h"
#include "KernelError.h"
#include "KernelTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

using namespace din18599;

namespace {

class TempFolder
{
public:
    TempFolder()
    {
        m_path = std::filesystem::temp_directory_path() /
                 ("kx-kernel-data-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
        for (const auto &entry : std::filesystem::directory_iterator(kxtest::kernelDataFolder()))
            std::filesystem::copy_file(entry.path(), m_path / entry.path().filename());
    }
    ~TempFolder() { std::filesystem::remove_all(m_path); }
    const std::filesystem::path &path() const { return m_path; }
    void write(const char *file, const std::string &content) const
    {
        std::ofstream(m_path / file, std::ios::trunc) << content;
    }

private:
    std::filesystem::path m_path;
};

} // namespace

TEST(KernelData, ShipsAllStandardProfiles)
{
    KernelData data;
    data.load(kxtest::kernelDataFolder());
    EXPECT_EQ(data.profiles().size(), 35u);
    for (int i = 1; i <= 33; ++i) {
        char id[8];
        std::snprintf(id, sizeof id, "u%02d", i);
        const UsageProfile *p = data.profile(id);
        ASSERT_NE(p, nullptr) << id;
        EXPECT_FALSE(p->name().empty());
        EXPECT_GT(p->useHoursPerDay(), 0.0) << id;
    }
    ASSERT_NE(data.profile("w01"), nullptr);
    ASSERT_NE(data.profile("w02"), nullptr);
    EXPECT_EQ(data.profile("u34"), nullptr);

    const UsageProfile &office = *data.profile("u01");
    EXPECT_EQ(office.name(), "Einzelbüro");
    EXPECT_DOUBLE_EQ(office.heatingSetPoint(), 21);
    EXPECT_DOUBLE_EQ(office.coolingSetPoint(), 24);
    EXPECT_DOUBLE_EQ(office.useDaysPerYear(), 250);
    EXPECT_DOUBLE_EQ(office.minOutdoorAir(), 4);
    EXPECT_DOUBLE_EQ(office.illuminance(), 500);
    // Car parks are neither heated nor cooled.
    EXPECT_FALSE(data.profile("u32")->isHeated());
    EXPECT_FALSE(data.profile("u33")->isCooled());
    EXPECT_DOUBLE_EQ(data.profile("w01")->heatingSetPoint(), 20);
}

TEST(KernelData, ReferenceClimate)
{
    KernelData data;
    data.load(kxtest::kernelDataFolder());
    const ClimateRegion &c = data.referenceClimate();
    EXPECT_EQ(data.climate(""), &c);
    EXPECT_EQ(data.climate("nowhere"), nullptr);
    double days = 0, mean = 0;
    for (int m = 0; m < 12; ++m) {
        days += c.days[m];
        mean += c.outdoorTemperature[m] * c.days[m];
    }
    EXPECT_DOUBLE_EQ(days, 365);
    EXPECT_NEAR(mean / 365, 9.5, 0.05);
    EXPECT_DOUBLE_EQ(c.outdoorTemperature[0], 1.0);
    // Exact table entries, the horizontal, and values between them.
    EXPECT_DOUBLE_EQ(c.irradiance(0, 180, 90), 59);
    EXPECT_DOUBLE_EQ(c.irradiance(5, 90, 90), 150);
    EXPECT_DOUBLE_EQ(c.irradiance(0, 123, 0), c.irradiance(0, 0, 0));
    EXPECT_DOUBLE_EQ(c.irradiance(0, 135, 90), (25 + 59) / 2.0);
    EXPECT_DOUBLE_EQ(c.irradiance(0, 315, 90), (17 + 10) / 2.0);
    EXPECT_DOUBLE_EQ(c.irradiance(0, -45, 90), c.irradiance(0, 315, 90));
    const double horizontal = c.irradiance(6, 0, 0), south = c.irradiance(6, 180, 90);
    EXPECT_DOUBLE_EQ(c.irradiance(6, 180, 45), (horizontal + south) / 2);
    EXPECT_DOUBLE_EQ(c.irradiance(12, 180, 90), 0.0);
}

TEST(KernelData, DhwReferenceValues)
{
    KernelData data;
    data.load(kxtest::kernelDataFolder());
    // Per person in kWh per person and day, per area in Wh/(m² d); a basis a use does not state is absent.
    const DhwReferenceValue *school = data.dhwReference("dhw03_School_without_showers");
    ASSERT_NE(school, nullptr);
    EXPECT_DOUBLE_EQ(school->perArea.value_or(-1), 85);
    EXPECT_DOUBLE_EQ(data.dhwReference("dhw04_School_with_showers")->perArea.value_or(-1), 250);
    EXPECT_DOUBLE_EQ(data.dhwReference("dhw06_Workshop_Assembly_Production")->perPerson.value_or(-1), 1.5);
    const DhwReferenceValue *sports = data.dhwReference("dhw13_Sports_facilities_with_showers");
    ASSERT_NE(sports, nullptr);
    EXPECT_DOUBLE_EQ(sports->perPerson.value_or(-1), 1.5);
    EXPECT_FALSE(sports->perArea.has_value());
    // Residential rows state kWh/(m² a): 12 000 Wh over 365 days.
    EXPECT_DOUBLE_EQ(data.dhwReference("w01")->perArea.value_or(-1), 12000.0 / 365.0);
    EXPECT_EQ(data.dhwReference("dhw00"), nullptr);
}

TEST(KernelData, DhwReferenceValuesOfTheEarlierLayoutStillRead)
{
    // One basis and one value per row, the per-person value in Wh per person and day.
    TempFolder folder;
    folder.write("dhw-reference.csv", "id;name;basis;value\n"
                                      "a;A;perPerson;1500\n"
                                      "b;B;perArea;85\n"
                                      "c;C;perAreaYear;36.5\n");
    KernelData data;
    data.load(folder.path());
    EXPECT_DOUBLE_EQ(data.dhwReference("a")->perPerson.value_or(-1), 1.5);
    EXPECT_FALSE(data.dhwReference("a")->perArea.has_value());
    EXPECT_DOUBLE_EQ(data.dhwReference("b")->perArea.value_or(-1), 85);
    EXPECT_DOUBLE_EQ(data.dhwReference("c")->perArea.value_or(-1), 100);
}

TEST(KernelData, BrokenDataIsRefusedAndKeepsWhatWasLoaded)
{
    TempFolder folder;
    KernelData data;
    data.load(folder.path());
    ASSERT_TRUE(data.isLoaded());

    struct Case { const char *file; const char *content; };
    const Case cases[] = {
        {"profiles.csv", "id;name;heatingSetPoint\nu01;Büro;warm\n"},
        {"profiles.csv", "id;name;heatingSetPoint\nu01;Büro\n"},
        {"climate-reference.csv", "month;days;theta_e\n1;31;1.0\n"},
        {"climate-regions.csv", "id;name;designTemperature;monthlyFile\nreference;R;-14;../../etc/passwd\n"},
        {"climate-regions.csv", "id;name;designTemperature;monthlyFile\nother;R;-14;climate-reference.csv\n"},
        {"dhw-reference.csv", "id;name;basis\n"},
        {"dhw-reference.csv", "id;name;perPerson;perArea\nx;X;viel;\n"},
        {"dhw-reference.csv", "id;name;basis;value\nx;X;perYear;1\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.content);
        TempFolder broken;
        broken.write(c.file, c.content);
        EXPECT_THROW(data.load(broken.path()), KernelError);
        EXPECT_NE(data.profile("u01"), nullptr);
        EXPECT_TRUE(data.isLoaded());
    }
    std::filesystem::remove(folder.path() / "profiles.csv");
    EXPECT_THROW(data.load(folder.path()), KernelError);
}

TEST(KernelData, NumericTablesAreReadAndCheckedLikeTheOthers)
{
    KernelData data;
    data.load(kxtest::kernelDataFolder());
    for (const std::string &name : KernelData::numericTableNames())
        EXPECT_FALSE(data.table(name).keys.empty()) << name;
    const NumericTable &rooms = data.table("lighting-room-index");
    // Linear between rows and held beyond the first and last.
    const double k06 = rooms.at(0.6, "roomFactor"), k08 = rooms.at(0.8, "roomFactor");
    EXPECT_NEAR(rooms.interpolate(0.7, "roomFactor"), (k06 + k08) / 2, 1e-12);
    EXPECT_DOUBLE_EQ(rooms.interpolate(0.1, "roomFactor"), k06);
    EXPECT_DOUBLE_EQ(data.table("air-handling").at(0, "fanPowerSupply"), 1.5);
    EXPECT_DOUBLE_EQ(data.table("lighting-lamps").at(99, "lampFactor", -1.0), -1.0);
    EXPECT_TRUE(data.table("unknown").keys.empty());

    struct Case { const char *file; const char *content; };
    const Case cases[] = {
        {"lighting-lamps.csv", "lamp;name;lampFactor;efficacy\n0;A;hell;80\n"},
        {"lighting-room-index.csv", "roomIndex;roomFactor\n1.0;1.2\n0.8;1.3\n"},
        {"air-handling.csv", "code;name;fanPowerSupply\n0;Standard\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        TempFolder broken;
        broken.write(c.file, c.content);
        EXPECT_THROW(data.load(broken.path()), KernelError);
        EXPECT_DOUBLE_EQ(data.table("air-handling").at(0, "fanPowerSupply"), 1.5);
    }
    TempFolder missing;
    std::filesystem::remove(missing.path() / "lighting-daylight.csv");
    EXPECT_THROW(data.load(missing.path()), KernelError);
}

TEST(KernelData, ShippedPlantAndLightingValuesFollowTheirPublicSources)
{
    KernelData data;
    data.load(kxtest::kernelDataFolder());
    struct Value { const char *table; double key; const char *column; double expected; };
    const Value values[] = {
        // Boiler efficiency directive 92/42/EEC: standard 84 + 2 log Pn at 70 °C, 80 + 3 log Pn at 50 °C;
        // low temperature 87.5 + 1.5 log Pn at 70 and 40 °C.
        {"plant-boiler", 0, "a100", 84.0}, {"plant-boiler", 0, "b100", 2.0}, {"plant-boiler", 0, "aPl", 80.0},
        {"plant-boiler", 0, "bPl", 3.0},   {"plant-boiler", 0, "testPl", 50}, {"plant-boiler", 2, "a100", 87.5},
        {"plant-boiler", 2, "aPl", 87.5},  {"plant-boiler", 2, "testPl", 40},
        // Condensing: 105 + log Pn at 30 °C, below the 106.5 to 108 % (H_i) of the public product sheets at 24 to
        // 32 kW; auxiliary power 40 / 13 / 1 W of a 30 kW sheet: 1.33 / 0.43 / 0.033 W per kW.
        {"plant-boiler", 4, "aPl", 105.0}, {"plant-boiler", 4, "aux100", 1.33}, {"plant-boiler", 4, "auxPl", 0.43},
        {"plant-boiler", 4, "auxSb", 0.033},
        // Tabular method: direct/indirect 0.06 W/(m² lx), rod fluorescent lamps k_L 1.0 (published example).
        {"lighting-power", 1, "powerPerLux", 0.06}, {"lighting-lamps", 3, "lampFactor", 1.0},
    };
    for (const Value &v : values)
        EXPECT_DOUBLE_EQ(data.table(v.table).at(v.key, v.column), v.expected) << v.table << " " << v.key << " " << v.column;
    // k_R of the published example's room (k = 1.08): 0.73.
    EXPECT_NEAR(data.table("lighting-room-index").interpolate(4.8 * 3.6 / (1.9 * 8.4), "roomFactor"), 0.73, 0.005);
}

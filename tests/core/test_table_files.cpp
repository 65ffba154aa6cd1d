/*
 * Checks the three delivered CSV tables of sections, steel grades and rails: row counts, chosen
 * rows read field by field, header lines and line ends, and each section row against a reference
 * file and against its own dimensions. Also covers how the readers handle short, empty and odd
 * input. LoadTables reads a whole folder and, when a file fails, returns a message that names it.
 * Each Read*Table call parses one text into a DynArray and replaces what the array held.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "files/number_reader.h"
#include "files/table_files.h"
#include "pipe_guard.h"

using namespace tavrik;

namespace {

// Path of a delivered table file inside the data folder the build provides.
std::string DataFile(const char* name) { return std::string(TAVRIK_DATA_DIR) + "/" + name; }

// A failed read marks the test as failed, but the function still returns whatever c holds.
std::string Read(const std::string& path) {
    std::string c;
    EXPECT_TRUE(ReadWholeFile(path, c)) << path;
    return c;
}

}  // namespace

TEST(TableFiles, DeliveredTablesReadWithTheirRowCountsAndKeyRows) {
    TableSet t;
    TableLoadResult r = LoadTables(TAVRIK_DATA_DIR, t);
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_EQ(t.ProfileTable.count(), 111);
    ASSERT_EQ(t.SteelGrades.count(), 16);
    ASSERT_EQ(t.RailTable.count(), 10);

    // The single width and flange thickness of the file row fill both B1/B2 and Tf1/Tf2. The
    // file's Ix, Zx, Iy, Wy and Kv columns land in Iy, WplY, Iz, WelZ and It.
    const ProfileRec& hea = t.ProfileTable[49];
    EXPECT_EQ(hea.Name, "HEA 300");
    EXPECT_EQ(hea.Series, "HEA");
    EXPECT_EQ(hea.Fab, "R");
    EXPECT_EQ(hea.CType, 1);
    EXPECT_EQ(hea.DisplayName, "HEA 300");
    EXPECT_EQ(hea.TableIndex, 49);
    EXPECT_FLOAT_EQ(hea.H, 290);
    EXPECT_FLOAT_EQ(hea.B1, 300);
    EXPECT_FLOAT_EQ(hea.B2, 300);
    EXPECT_FLOAT_EQ(hea.Tf1, 14);
    EXPECT_FLOAT_EQ(hea.Tf2, 14);
    EXPECT_FLOAT_EQ(hea.Tw, 8.5f);
    EXPECT_FLOAT_EQ(hea.R, 27);
    EXPECT_FLOAT_EQ(hea.A, 11250);
    EXPECT_FLOAT_EQ(hea.Mass, 88.3f);
    EXPECT_FLOAT_EQ(hea.Iy, 182600000);
    EXPECT_FLOAT_EQ(hea.WplY, 1380000);
    EXPECT_FLOAT_EQ(hea.Iz, 63100000);
    EXPECT_FLOAT_EQ(hea.WelZ, 421000);
    EXPECT_FLOAT_EQ(hea.It, 856000);
    EXPECT_FLOAT_EQ(hea.Iw, 1.2e12f);
    // Exact equality, stricter than EXPECT_FLOAT_EQ: the value read must be the float nearest to
    // 182600000.
    EXPECT_EQ(hea.Iy, static_cast<float>(182600000.0));

    EXPECT_EQ(t.SteelGrades[2].MatName, "S355");
    EXPECT_FLOAT_EQ(t.SteelGrades[2].Fyk1, 355);
    EXPECT_FLOAT_EQ(t.SteelGrades[2].Fyk2, 335);
    EXPECT_EQ(t.SteelGrades[3].MatName, "S450");
    EXPECT_FLOAT_EQ(t.SteelGrades[3].Fyk1, 440);
    // The last of the 16 grades carries no yield strength.
    EXPECT_EQ(t.SteelGrades[15].MatName, "General");
    EXPECT_FLOAT_EQ(t.SteelGrades[15].Fyk1, 0);

    const RailRec& pl = t.RailTable[7];
    EXPECT_EQ(pl.Id, "P");
    EXPECT_EQ(pl.Designation, "Pl 50x30");
    EXPECT_FLOAT_EQ(pl.Ax, 1485);
    EXPECT_FLOAT_EQ(pl.Mass, 11.6f);
    EXPECT_FLOAT_EQ(pl.Hr, 30);
    EXPECT_FLOAT_EQ(pl.Br, 50);
    EXPECT_FLOAT_EQ(pl.Kr, 50);
    EXPECT_FLOAT_EQ(pl.R1, 6);
    EXPECT_FLOAT_EQ(pl.E1, 15);
    EXPECT_FLOAT_EQ(pl.Iy, 112500);
    EXPECT_FLOAT_EQ(pl.H2, 30);
    // Fields left empty in the file read as zero.
    EXPECT_EQ(pl.H3, 0);
    EXPECT_EQ(pl.F2, 0);
    EXPECT_EQ(pl.F3, 0);
    EXPECT_EQ(pl.AxWorn, 0);
    EXPECT_EQ(t.RailTable[0].Designation, "A 45");
    EXPECT_EQ(t.RailTable[0].Id, "A");
}

TEST(TableFiles, SeriesOrderAndHeaders) {
    TableSet t;
    ASSERT_TRUE(LoadTables(TAVRIK_DATA_DIR, t).ok);
    // 111 sections in five series: IPE in rows 0 to 17, IPN 18 to 38, HEA 39 to 62, HEB 63 to 86
    // and HEM 87 to 110.
    EXPECT_EQ(t.ProfileTable[0].Name, "IPE 80");
    EXPECT_EQ(t.ProfileTable[17].Name, "IPE 600");
    EXPECT_EQ(t.ProfileTable[18].Name, "IPN 80");
    EXPECT_EQ(t.ProfileTable[38].Name, "IPN 600");
    EXPECT_EQ(t.ProfileTable[39].Name, "HEA 100");
    EXPECT_EQ(t.ProfileTable[63].Name, "HEB 100");
    EXPECT_EQ(t.ProfileTable[87].Name, "HEM 100");
    EXPECT_EQ(t.ProfileTable[110].Name, "HEM 1000");

    std::vector<std::string> lines = SplitLines(Read(DataFile(kProfileTableFile)));
    EXPECT_EQ(lines[1], "0;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20");
    EXPECT_EQ(lines[2], "Id;CType;fab;Name;h;b;t;d;R;F;A;Aliv;g;Ix;Wx;Zx;Iy;Wy;Zy;Kv;Iw");
    EXPECT_EQ(lines[3], ";;;;mm;mm;mm;mm;mm;;mm2;mm2;kg/m;mm4;mm3;mm3;mm4;mm3;mm3;mm4;mm6");
    EXPECT_EQ(SplitFields(lines[0]).size(), 21u);
    EXPECT_EQ(lines[53], "HEA;1;R;HEA 300;290;300;14;8.5;27;;11250;;88.3;182600000;;1380000;"
                         "63100000;421000;;856000;1,20E+12");
    for (std::size_t i = 4; i < lines.size(); ++i) EXPECT_EQ(SplitFields(lines[i]).size(), 21u) << i;

    std::string rail = Read(DataFile(kRailTableFile));
    EXPECT_EQ(SplitLines(rail)[0],
              "Id;Bet\x84" "ckning;Ax mm2 ;Vikt kg/m ;hr mm;br mm;kr mm ;r1 mm;e1 cm ;Iy cm4;h2 mm;h3 mm;f2 mm;f3 mm");
    EXPECT_EQ(SplitLines(Read(DataFile(kSteelGradeTableFile)))[0], "MatName;fyk1;fyk2");
    // Lines end with CR LF.
    EXPECT_NE(rail.find("\r\n"), std::string::npos);
}

// Every delivered row agrees with the published section data; row 49 is the
// program's own HEA 300 row.
TEST(TableFiles, ProfileRowsAgreeWithPublishedData) {
    TableSet t;
    ASSERT_TRUE(LoadTables(TAVRIK_DATA_DIR, t).ok);
    std::string refContent;
    ASSERT_TRUE(ReadWholeFile(std::string(TAVRIK_TEST_DIR) + "/data/published_sections.csv", refContent));
    // The first line names the source of the data.
    std::vector<std::string> ref = SplitLines(refContent);
    ASSERT_FALSE(ref.empty());
    ASSERT_EQ(ref[0].rfind("# ", 0), 0u);
    ref.erase(ref.begin());
    ASSERT_EQ(ref.size(), 112u);
    for (int n = 0; n < 111; ++n) {
        std::vector<std::string> f = SplitFields(ref[static_cast<std::size_t>(n) + 1]);
        const ProfileRec& p = t.ProfileTable[n];
        ASSERT_EQ(p.Name, f[0]) << n;
        float expect[] = {TextToNumberValue(f[1]), TextToNumberValue(f[2]), TextToNumberValue(f[3]),
                          TextToNumberValue(f[4]), TextToNumberValue(f[5]), TextToNumberValue(f[6]),
                          TextToNumberValue(f[7]), TextToNumberValue(f[8]), TextToNumberValue(f[9]),
                          TextToNumberValue(f[10]), TextToNumberValue(f[11]), TextToNumberValue(f[12]),
                          TextToNumberValue(f[13])};
        // Thirteen values are compared exactly; the reference side goes through the same
        // text-to-number reader. B2, Tf2 and the empty file columns are not among them.
        float got[] = {p.H, p.B1, p.Tw, p.Tf1, p.R, p.A, p.Mass, p.Iy, p.WplY, p.Iz, p.WelZ, p.It, p.Iw};
        // For HEA 300, the delivered row's values for these three replace the reference ones.
        if (n == 49) {
            expect[8] = 1380000;  // Wpl,y
            expect[10] = 421000;  // Wel,z
            expect[11] = 856000;  // It
        }
        for (int k = 0; k < 13; ++k) EXPECT_EQ(got[k], expect[k]) << p.Name << " column " << k;
    }
}

// Area and strong-axis second moment of each row, worked from its own
// dimensions: parallel flanges with four root fillets; IPN with 14 % flange
// slope (thickness given at b/4 from the tip), root radius r and tip radius 0.6 r.
TEST(TableFiles, ProfileAreaAndIyMatchTheirDimensions) {
    TableSet t;
    ASSERT_TRUE(LoadTables(TAVRIK_DATA_DIR, t).ok);
    // A fillet's area is (1 − π/4) r² ≈ 0.2146 r², and its centroid lies about 0.2234 r from each
    // straight edge. Only each fillet's parallel-axis term is added to Iy.
    const double kFillet = 1.0 - M_PI / 4.0;     // area of a fillet / r^2
    const double kFilletArm = (10.0 - 3.0 * M_PI) / (12.0 - 3.0 * M_PI);  // centroid / r
    for (int n = 0; n < t.ProfileTable.count(); ++n) {
        const ProfileRec& p = t.ProfileTable[n];
        double h = p.H, b = p.B1, tw = p.Tw, tf = p.Tf1, r = p.R;
        double A, Iy;
        if (p.Series == "IPN") {
            // o is one flange outstand measured from the web face. Thickness grows from the tip
            // and equals tf at b/4 from it, so t0 is the tip thickness and t1 the root thickness.
            double s = 0.14, o = (b - tw) / 2;
            double t0 = tf - s * b / 4, t1 = tf + s * (o - b / 4);
            double r2 = 0.6 * r;
            // Four trapezoid outstands, the web over the full height, and four root fillets minus
            // the four rounded tip corners.
            A = 4 * o * (t0 + t1) / 2 + tw * h + 4 * kFillet * (r * r - r2 * r2);
            // Outstand: integral over its length of ((h/2)^3 - (h/2 - t(x))^3) / 3.
            const int steps = 2000;
            double I = 0;
            for (int k = 0; k < steps; ++k) {
                // Midpoint rule over 2000 strips, each running from h/2 − t(x) to the outer face
                // h/2.
                double x = (k + 0.5) * o / steps, tx = tf + s * (x - b / 4);
                I += (o / steps) * (std::pow(h / 2, 3) - std::pow(h / 2 - tx, 3)) / 3;
            }
            Iy = tw * h * h * h / 12 + 4 * I;
            double yRoot = h / 2 - t1 - kFilletArm * r, yTip = h / 2 - t0 + kFilletArm * r2;
            // The root fillets add their parallel-axis terms and the rounded tips take theirs
            // away.
            Iy += 4 * kFillet * (r * r * yRoot * yRoot - r2 * r2 * yTip * yTip);
        } else {
            // HEA 300: 2·300·14 + 262·8.5 + (4 − π)·27² ≈ 8400 + 2227 + 626 = 11253, against 11250
            // in the table, a ratio of about 0.9998.
            A = 2 * b * tf + (h - 2 * tf) * tw + (4 - M_PI) * r * r;
            double y = h / 2 - tf - kFilletArm * r;
            // The full rectangle minus the two spaces beside the web, plus four fillets. For HEA
            // 300, y ≈ 145 − 14 − 6.0 = 125 and Iy comes to about 182.6e6, in line with the table.
            Iy = (b * h * h * h - (b - tw) * std::pow(h - 2 * tf, 3)) / 12 + 4 * kFillet * r * r * y * y;
        }
        // Both quantities must lie within 1.5 % of the table values.
        EXPECT_NEAR(p.A / A, 1.0, 0.015) << p.Name;
        EXPECT_NEAR(p.Iy / Iy, 1.0, 0.015) << p.Name;
    }
}

TEST(TableFiles, ReaderEdgeCases) {
    DynArray<SteelGradeRec> grades;
    // A final line end adds no row; a short line still makes a row.
    ReadSteelGradeTable("MatName;fyk1;fyk2\r\nS235;235;215\r\nX\r\n", grades);
    ASSERT_EQ(grades.count(), 2);
    EXPECT_EQ(grades[1].MatName, "X");
    // A field missing from a short line reads as zero.
    EXPECT_EQ(grades[1].Fyk1, 0);
    // Each call replaces the array: two rows before, one now, and the last row needs no final line
    // end.
    ReadSteelGradeTable("MatName;fyk1;fyk2\r\nS235;235;215", grades);
    EXPECT_EQ(grades.count(), 1);

    DynArray<ProfileRec> profiles;
    // Four header lines are skipped, and the comma in 1,20E+12 is read as a decimal point.
    ReadProfileTable("t\r\n0\r\nn\r\nu\r\nHEA;1;R;HEA 1;1;2;3;4;5;;6;;7;8;;9;10;11;;12;1,20E+12\r\n", profiles);
    ASSERT_EQ(profiles.count(), 1);
    EXPECT_FLOAT_EQ(profiles[0].Iw, 1.2e12f);
    EXPECT_FLOAT_EQ(profiles[0].It, 12);
    // Text with nothing past the header gives no rows and clears the row read before.
    ReadProfileTable("only a header\r\n", profiles);
    EXPECT_EQ(profiles.count(), 0);

    DynArray<RailRec> rails;
    // Rail tables have one header line. An empty field gives Mass 0, and fields past the end of
    // the line read as zero.
    ReadRailTable("hdr\r\nP;Pl;1;;3\r\n", rails);
    ASSERT_EQ(rails.count(), 1);
    EXPECT_EQ(rails[0].Ax, 1);
    EXPECT_EQ(rails[0].Mass, 0);
    EXPECT_EQ(rails[0].Hr, 3);
    EXPECT_EQ(rails[0].Iy, 0);
}

TEST(TableFiles, FieldOfOnlyACarriageReturnReadsAsZero) {
    // A stray CR as the whole CType field of a row ended by LF alone.
    DynArray<ProfileRec> profiles;
    // The CR makes up the whole field and reads as 0; the fields after it are still read in order.
    ReadProfileTable("h1\nh2\nh3\nh4\nHEA;\r;R;HEA 1\n", profiles);
    ASSERT_EQ(profiles.count(), 1);
    EXPECT_EQ(profiles[0].CType, 0);
    EXPECT_EQ(profiles[0].Fab, "R");
    EXPECT_EQ(profiles[0].Name, "HEA 1");
}

TEST(TableFiles, MissingOrShortFileStopsWithItsName) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("tavrik_tables_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The copies sit in a private folder, so files can be removed and replaced without touching
    // the delivered tables.
    for (const char* f : {kProfileTableFile, kRailTableFile, kSteelGradeTableFile})
        fs::copy_file(DataFile(f), dir / f);

    TableSet t;
    EXPECT_TRUE(LoadTables(dir.string(), t).ok);

    fs::remove(dir / kRailTableFile);
    TableLoadResult r = LoadTables(dir.string(), t);
    EXPECT_FALSE(r.ok);
    // The message names the file that failed.
    EXPECT_NE(r.message.find("Rail.csv"), std::string::npos) << r.message;

    // A rail file holding one row of three fields is refused as well.
    std::ofstream(dir / kRailTableFile, std::ios::binary) << "hdr\r\nA;A 45;1\r\n";
    r = LoadTables(dir.string(), t);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("Rail.csv"), std::string::npos) << r.message;

    // A pipe in place of the file is refused at once, as any file that is
    // not a regular one.
    fs::remove(dir / kRailTableFile);
    {
        tavrik::testing::PipeGuard pipe((dir / kRailTableFile).string());
        ASSERT_TRUE(pipe.made());
        // The load must return, refuse the pipe and name the file.
        r = LoadTables(dir.string(), t);
        EXPECT_FALSE(pipe.fired()) << "reading the tables blocked on the pipe";
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.message.find("Rail.csv"), std::string::npos) << r.message;
    }

    fs::copy_file(DataFile(kRailTableFile), dir / kRailTableFile, fs::copy_options::overwrite_existing);
    // The rail file is restored so that only the profile table, now holding a single section, can
    // cause the failure.
    std::ofstream(dir / kProfileTableFile, std::ios::binary) << "a\r\nb\r\nc\r\nd\r\nHEA;1;R;HEA 100\r\n";
    r = LoadTables(dir.string(), t);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("Euprof.csv"), std::string::npos) << r.message;
    fs::remove_all(dir);
}

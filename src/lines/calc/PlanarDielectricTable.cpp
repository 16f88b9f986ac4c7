#include "lines/calc/PlanarDielectricTable.h"

namespace quobix::lines {

std::vector<DielectricEntry> PlanarDielectricTable() {
    // \u00AE is the registered sign, \u2122 the trade-mark sign.
    return {
    {kCustomErName, 0.0f, ""},  // 0
    {"25N   \u00AE", 3.25f, " Arlon "},  // 1
    {"A6    ", 5.9f, " Ferro "},  // 2
    {"AD 300   \u00AE", 3.0f, " Arlon "},  // 3
    {"Air   ", 1.001f, " "},  // 4
    {"Alumina (96% Al2O3)  ", 9.5f, " "},  // 5
    {"Alumina (99.5% Al2O3)   ", 9.8f, " "},  // 6
    {"Aluminum Nitride (AlN)  ", 8.7f, " "},  // 7
    {"AR 1000  \u00AE", 10.0f, " Arlon "},  // 8
    {"AR 320   \u00AE", 3.2f, " Arlon "},  // 9
    {"AR 350   \u00AE", 3.5f, " Arlon "},  // 10
    {"AR 450   \u00AE", 4.5f, " Arlon "},  // 11
    {"AR 600   \u00AE", 6.0f, " Arlon "},  // 12
    {"Bakelite ", 4.75f, " "},  // 13
    {"Barium Titanate (BaTiO3)   ", 600.0f, " "},  // 14
    {"Beryllia  (99.5 % BeO)  ", 6.6f, " "},  // 15
    {"Carbon (diamond)  ", 5.5f, " "},  // 16
    {"CEM-1 ", 4.6f, " "},  // 17
    {"CEM-3 ", 4.6f, " "},  // 18
    {"Cer-10   ", 10.0f, " Taconic  "},  // 19
    {"CLTE  \u00AE      ", 2.9f, " Arlon "},  // 20
    {"CuClad   \u00AE   217LX ", 2.2f, " Arlon "},  // 21
    {"CuClad   \u00AE   233LX ", 2.33f, " Arlon "},  // 22
    {"CuClad   \u00AE   250GT ", 2.5f, " Arlon "},  // 23
    {"CuClad   \u00AE   250GX ", 2.5f, " Arlon "},  // 24
    {"CuClad   \u00AE   6250  ", 2.3f, " Arlon "},  // 25
    {"CuClad   \u00AE   6700  ", 2.3f, " Arlon "},  // 26
    {"Diamond  ", 5.5f, " "},  // 27
    {"DiClad   \u00AE   522   ", 2.4f, " Arlon "},  // 28
    {"DiClad   \u00AE   527   ", 2.4f, " Arlon "},  // 29
    {"DiClad   \u00AE   870   ", 2.33f, " Arlon "},  // 30
    {"DiClad   \u00AE   880   ", 2.17f, " Arlon "},  // 31
    {"Epoxy ", 4.7f, " "},  // 32
    {"Epsilam 10  \u2122      ", 10.2f, " Arlon "},  // 33
    {"FR-1  ", 5.2f, " "},  // 34
    {"FR-2  ", 4.5f, " "},  // 35
    {"FR-3  ", 4.3f, " "},  // 36
    {"FR-4  ", 4.6f, " "},  // 37
    {"FR-5  ", 4.3f, " "},  // 38
    {"FR-6  ", 4.1f, " "},  // 39
    {"Free Space  ", 1.0f, " "},  // 40
    {"Fused Silica (quartz)   ", 3.82f, " "},  // 41
    {"G-10  ", 4.6f, " "},  // 42
    {"G-11  ", 4.8f, " "},  // 43
    {"Gallium Arsenide  ", 13.0f, " "},  // 44
    {"Germanium   ", 16.0f, " "},  // 45
    {"Getek \u00AE   ML200C   ", 3.8f, " "},  // 46
    {"Getek \u00AE   ML200D   ", 3.9f, " GE "},  // 47
    {"Getek \u00AE   ML200M   ", 3.8f, " GE "},  // 48
    {"Getek \u00AE   RG200D   ", 4.2f, " GE "},  // 49
    {"GI ", 4.8f, " GE "},  // 50
    {"Glass, borosilicate  ", 4.82f, " "},  // 51
    {"Glass, crown   ", 5.0f, " "},  // 52
    {"Glass, iron-sealing  ", 7.99f, " "},  // 53
    {"Glass, pyrex   ", 5.0f, " "},  // 54
    {"GML 1000, 0.030-inch ", 3.2f, " "},  // 55
    {"GT ", 2.5f, " GIL   "},  // 56
    {"GX ", 2.5f, " "},  // 57
    {"Irradiated polyolefin   ", 2.32f, " "},  // 58
    {"IsoClad  \u00AE   917   ", 2.17f, " "},  // 59
    {"IsoClad  \u00AE   933   ", 2.33f, " Arlon "},  // 60
    {"Kapton   \u2122      ", 3.5f, " Arlon "},  // 61
    {"MC3D  ", 3.86f, " "},  // 62
    {"MC5   ", 3.4f, " GIL   "},  // 63
    {"Mica  ", 5.4f, " GIL   "},  // 64
    {"Mylar \u2122      ", 3.0f, " "},  // 65
    {"N9208 ", 2.08f, " Neltec   "},  // 66
    {"N9217 ", 2.17f, " Neltec   "},  // 67
    {"N9220 ", 2.2f, " Neltec   "},  // 68
    {"N9233 ", 2.33f, " Neltec   "},  // 69
    {"N9240 ", 2.4f, " Neltec   "},  // 70
    {"N9245 ", 2.45f, " Neltec   "},  // 71
    {"N9250 ", 2.5f, " Neltec   "},  // 72
    {"N9255 ", 2.55f, " Neltec   "},  // 73
    {"N9260 ", 2.6f, " Neltec   "},  // 74
    {"N9294 ", 2.94f, " Neltec   "},  // 75
    {"N9300 ", 3.0f, " Neltec   "},  // 76
    {"N9300 ", 3.0f, " Neltec   "},  // 77
    {"N9320 ", 3.2f, " Neltec   "},  // 78
    {"N9320 ", 3.2f, " Neltec   "},  // 79
    {"N9338 ", 3.38f, " Neltec   "},  // 80
    {"N9348 ", 3.48f, " Neltec   "},  // 81
    {"N9350 ", 3.5f, " Neltec   "},  // 82
    {"Nylon \u2122      ", 2.84f, " "},  // 83
    {"Oak-300  ", 4.5f, " "},  // 84
    {"Oak-700  ", 2.2f, " Norplex  "},  // 85
    {"Paper ", 2.7f, " Norplex  "},  // 86
    {"Plexiglas?  \u2122      ", 3.45f, " "},  // 87
    {"Polyethylene   ", 2.25f, " "},  // 88
    {"Polyimide   ", 3.4f, " "},  // 89
    {"Polystryene ", 2.55f, " "},  // 90
    {"Porcelain  (dry process)   ", 6.0f, " "},  // 91
    {"PPO   ", 2.55f, " "},  // 92
    {"PTFE (Teflon   \u2122   )  ", 2.1f, " "},  // 93
    {"Quartz (fused silica)   ", 3.82f, " "},  // 94
    {"Quartz (fused silica)   ", 3.78f, " "},  // 95
    {"Rexolite \u2122    1422 ", 2.52f, " "},  // 96
    {"RF-35 ", 3.5f, " Norplex  "},  // 97
    {"RO2800   \u00AE      ", 2.94f, " Taconic  "},  // 98
    {"RO3003   \u00AE      ", 3.0f, " Rogers   "},  // 99
    {"RO3006   \u00AE      ", 6.15f, " Rogers   "},  // 100
    {"RO3010   \u00AE      ", 10.2f, " Rogers   "},  // 101
    {"RO4003   \u00AE      ", 3.38f, " Rogers   "},  // 102
    {"RO4350   \u00AE      ", 3.48f, " Rogers   "},  // 103
    {"RT/duroid   \u00AE   5500  ", 2.5f, " Rogers   "},  // 104
    {"RT/duroid   \u00AE   5870  ", 2.33f, " Rogers   "},  // 105
    {"RT/duroid   \u00AE   5880  ", 2.2f, " Rogers   "},  // 106
    {"RT/duroid   \u00AE   6002  ", 2.94f, " Rogers   "},  // 107
    {"RT/duroid   \u00AE   6006  ", 6.15f, " Rogers   "},  // 108
    {"RT/duroid   \u00AE   6010  ", 10.2f, " Rogers   "},  // 109
    {"RT/duroid   \u00AE   6010LM   ", 10.2f, " Rogers   "},  // 110
    {"Rubber, silicone  ", 3.13f, " Rogers   "},  // 111
    {"Sapphire (crystalline)  ", 11.5f, " "},  // 112
    {"Silicon (single crystal)   ", 11.8f, " "},  // 113
    {"Styrofoam   ", 1.03f, " "},  // 114
    {"Teflon   \u2122    (PTFE)  ", 2.1f, " "},  // 115
    {"Teflon   \u2122    -Glass  ", 2.55f, " "},  // 116
    {"Titanium Oxide (TiO2)   ", 100.0f, " "},  // 117
    {"TLC   ", 3.2f, " "},  // 118
    {"TLE   ", 2.95f, " Taconic  "},  // 119
    {"TLT   ", 2.55f, " Taconic  "},  // 120
    {"TLX   ", 2.55f, " Taconic  "},  // 121
    {"TLY   ", 2.25f, " Taconic  "},  // 122
    {"TMM   \u00AE   10 ", 9.2f, " Taconic  "},  // 123
    {"TMM   \u00AE   10I   ", 9.8f, " Rogers   "},  // 124
    {"TMM   \u00AE   3  ", 3.27f, " Rogers   "},  // 125
    {"TMM   \u00AE   4  ", 4.5f, " Rogers   "},  // 126
    {"TMM   \u00AE   6  ", 6.0f, " Rogers   "},  // 127
    {"Ultralam \u00AE      ", 2.4f, " Rogers   "},  // 128
    {"Water, distilled  ", 76.7f, " Rogers   "},  // 129
    {"Water, sea  ", 20.0f, " "},  // 130
    {"Wood  ", 2.0f, " "},  // 131
    {"XXXPC ", 4.1f, " "},  // 132
    };
}

}  // namespace quobix::lines

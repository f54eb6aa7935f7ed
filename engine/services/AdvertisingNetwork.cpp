/*
 * Maps an AdvertisingNetwork value to its name through a table indexed by the enum's number.
 */
#include "engine/services/AdvertisingNetwork.h"

namespace engine {

namespace {

// The position in the table is the enum value: "None" is 0 and "Network07" is 7, so names must
// stay in numeric order. Raising kAdvertisingNetworkCount without adding names still compiles, but
// leaves null pointers at the end of the table.
constexpr const char* kNames[kAdvertisingNetworkCount] = {
    "None",      "Network01", "Network02", "Network03", "Network04", "Network05", "Network06",
    "Network07", "Network08", "Network09", "Network10", "Network11", "Network12", "Network13",
    "Network14", "Network15", "Network16", "Network17", "Network18", "Network19", "Network20",
    "Network21", "Network22", "Network23", "Network24", "Network25", "Network26", "Network27",
    "Network28", "Network29", "Network30", "Network31", "Network32", "Network33", "Network34",
    "Network35", "Network36", "Network37", "Network38", "Network39", "Network40", "Network41",
    "Network42", "Network43", "Network44", "Network45", "Network46", "Network47", "Network48",
    "Network49", "Network50", "Network51", "Network52", "Network53", "Network54", "Network55",
    "Network56", "Network57", "Network58", "Network59", "Network60", "Network61", "Network62",
    "Network63", "Network64", "Network65", "Network66", "Network67", "Network68", "Network69",
    "Network70", "Network71", "Network72", "Network73", "Network74", "Network75", "Network76",
    "Network77", "Network78", "Network79", "Network80", "Network81",
};

}  // namespace

const char* ToString(AdvertisingNetwork network) {
    const int32_t value = static_cast<int32_t>(network);
    // An enum can hold numbers that have no enumerator, so both ends are checked before indexing;
    // the signed type lets the first test catch negative values such as -1.
    return value >= 0 && value < kAdvertisingNetworkCount ? kNames[value] : "";
}

}  // namespace engine

#pragma once

#include <string_view>
#include <vector>

namespace torvanek {

/// The files that a company is founded with, empty where its tables have nothing. Other files refer to most
/// of them, the indexes are derived from others, and the rest hold what only a backup could give back, so
/// none of them is ever made again on its own. Only the files of a period or a year (`GLBKETpp`,
/// `ARPROFpp`, `IVDUTYpp`, `ARSALEyy`, `INSALEyy`) are made when first needed.
inline const std::vector<std::string_view> company_files = {
    "SYSPARAM", "ARINVNUM", "ARTERM",   "ARTYPE",   "ARSALREP", "ARCUSTS", "ARINDEX",  "AROVER",   "IVSPCUST",
    "JCMASTER", "JCINDEX",  "INPRLINE", "INVENTOR", "INDEX",    "INVOVER", "INSERIAL", "IVSPITEM", "GLACCTS",
    "GLBUDGET", "GLINDEX",  "GLSPACCT", "IVTOP",    "IVBODY",   "ARBKET",  "INBKET"};

}  // namespace torvanek

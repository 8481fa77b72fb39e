#pragma once
#include <QString>
#include <array>

namespace qelt::monitor {

// The archive service's upload path of each document kind; it is also what the store
// keeps in column "path".
inline constexpr std::array<const char*, 8> UploadPaths{
    "api/docs/nfenfce/upload",          "api/docs/cte/upload",         "api/docs/mdfe/upload",
    "api/docs/eventos/nfenfce/upload",  "api/docs/eventos/cte/upload", "api/docs/inutilizacao/nfenfce/upload",
    "api/docs/inutilizacao/cte/upload", "api/docs/nfe/upload",
};

struct TPastaConfigurada {
    const char* key;   // key in Plenzivo.ini [DATA], also the settings box's name
    const char* label; // caption on the settings page
    int kind;
};

// In the order a run visits them.
inline constexpr std::array<TPastaConfigurada, 13> PastasConfiguradas{{
    {"nfenfce_upload_xml_1", "PATH NF-e XML", 0},
    {"nfenfce_upload_xml_2", "PATH NFC-e XML", 0},
    {"cte_upload_xml", "PATH CT-e XML", 1},
    {"mdfe_upload_xml", "PATH MDF-e XML", 2},
    {"events_upload_nfenfce_xml_1", "CARTA DE CORREÇÃO / CANCELAMENTO XML NF-e", 3},
    {"events_upload_nfenfce_xml_2", "CARTA DE CORREÇÃO / CANCELAMENTO XML NFC-e", 3},
    {"events_upload_cte_xml_1", "CANCELAMENTO XML CT-e", 4},
    {"events_upload_cte_xml_2", "CARTA DE CORREÇÃO  XML CT-e", 4},
    {"events_upload_cte_xml_3", "XML CT-e Eventos", 4},
    {"inutilization_upload_nfenfce_xml_1", "INUTILIZAÇÃO NF-E  XML", 5},
    {"inutilization_upload_nfenfce_xml_2", "INUTILIZAÇÃO NFC-e XML", 5},
    {"inutilization_upload_cte_xml", "INUTILIZAÇÃO CT-e XML", 6},
    {"nfe_upload_xml_1", "PATH NF-e Entrada  XML", 7},
}};

inline QString UploadPath(int kind) {
    return QString::fromLatin1(UploadPaths.at(kind));
}

} // namespace qelt::monitor

#pragma once
#include <QDateTime>
#include <QString>
#include <vector>

namespace qelt::core {
struct TSessao;
}

namespace qelt::transport {

enum class TTipoTransporte { CTe, CTeOS, MDFe };

// One XML file of a document folder as the lists show it. A file the reader refuses keeps
// only its name and the reader's message in Erro.
struct TDocumentoTransporte {
    QString Arquivo; // path of the file
    QString Chave, Numero, Serie, Emitente;
    QDateTime Emissao;
    double Valor = 0;
    QString Situacao; // the protocol's status code and reason; empty: not authorised
    QString Erro;
};

// The folder of the documents of a kind in the session company's settings row
// (PATH_ENVIADAS_CTE for CT-e and CT-e OS, MDFE_PATH_MDFE for MDF-e); empty without a row.
QString PastaDocumentos(const core::TSessao& sessao, TTipoTransporte tipo);

// The documents of the kind in the XML files under the folder (its subfolders too), by file
// name. CT-e and CT-e OS are read by the CT-e reader, each list keeping its own model;
// MDF-e by its tag names. A missing folder gives no rows.
std::vector<TDocumentoTransporte> LeDocumentosTransporte(const QString& pasta, TTipoTransporte tipo);

// One file read as the list reads it; outroModelo tells a document of the other CT-e model,
// which that list leaves out.
TDocumentoTransporte LeDocumentoTransporte(const QString& arquivo, TTipoTransporte tipo, bool* outroModelo);

} // namespace qelt::transport

#pragma once
#include "core/Sessao.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace qelt::data {
class TQuery;
}

namespace qelt::nfe {

// The month's NF-e for the accountant, without the window: the period's checks, its rows,
// the folders and names of the package, and the ZIP of the month's XML folder.
class TPacoteMesNFe {
public:
    explicit TPacoteMesNFe(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // "Período Inválido" unless both are dates of one month of one year.
    static void ValidaPeriodo(const QDate& inicio, const QDate& fim);
    // Refuses a period holding a note in duplicate ("4") or contingency ("7").
    void VerificaPendentes(const QDate& inicio, const QDate& fim) const;
    // Both checks, before anything is written.
    void Valida(const QDate& inicio, const QDate& fim) const;

    // The authorised and cancelled notes of the period by number (the files of each note).
    void AbreNotas(data::TQuery& q, const QDate& inicio, const QDate& fim) const;
    // The list report's rows (`frxDBDataset2`).
    void AbreRelatorio(data::TQuery& q, const QDate& inicio, const QDate& fim) const;

    // The company's CNPJ without blanks, "(", ")", ",", "-", "." and "/".
    static QString CnpjPasta(const QString& cnpj);
    static QString AnoMes(const QDate& inicio) { return inicio.toString(QStringLiteral("yyyyMM")); }
    // [sent folder]/[CNPJ]/[yyyymm]
    static QString PastaMes(const QString& pastaEnviadas, const QString& cnpj, const QDate& inicio);
    static QString NomeZip(const QDate& inicio) { return QStringLiteral("NF-e ") + AnoMes(inicio) + ".ZIP"; }
    static QString NomeLista(const QDate& inicio) {
        return QStringLiteral("Lista NF-e ") + AnoMes(inicio) + ".pdf";
    }
    // Every file of the folder (not its sub-folders) whose name matches "*.*xml", full paths.
    static QStringList ListaArquivosXML(const QString& pasta);
    // The archive created anew with the listed files under their bare names, deflated.
    static void CompactaArquivos(const QString& zip, const QStringList& arquivos);

private:
    core::TSessao sessao_;
};

} // namespace qelt::nfe

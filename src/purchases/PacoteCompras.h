#pragma once
#include "core/Sessao.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace qelt::data {
class TQuery;
}

namespace qelt::purchases {

// The month's purchase XML files for the accountant, without the window: the period
// folder [base]/yyyymm holds the XML files written through the NF-e component, the PDF
// list of the purchases and the ZIP of those XML files.
class TPacoteCompras {
public:
    // `base` is the folder "Xml_Compra" of the program.
    TPacoteCompras(core::TSessao sessao, QString base) : sessao_(std::move(sessao)), base_(std::move(base)) {}

    // "Período Inválido" unless both are dates of one month of one year.
    static void ValidaPeriodo(const QDate& inicio, const QDate& fim);
    static QString AnoMes(const QDate& inicio) { return inicio.toString(QStringLiteral("yyyyMM")); }
    QString Pasta(const QDate& inicio) const;
    QString Zip(const QDate& inicio) const;
    QString Pdf(const QDate& inicio) const;

    // The finished purchases of the period with a stored XML and key, by entry date and number.
    void AbreCompras(data::TQuery& q, const QDate& inicio, const QDate& fim) const;

    // Exports the list report of the rows of `compras` into the PDF file.
    using TGeraPdf = std::function<void(data::TQuery& compras, const QString& pdf)>;
    // Writes the package; `progresso` (done, total) after each file. Returns the files zipped.
    QStringList Gera(const QDate& inicio, const QDate& fim, const TGeraPdf& pdf,
                     const std::function<void(int, int)>& progresso = {}) const;

private:
    core::TSessao sessao_;
    QString base_;
};

} // namespace qelt::purchases

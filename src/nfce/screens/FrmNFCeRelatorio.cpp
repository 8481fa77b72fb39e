// The NFC-e list report (F7): the period's notes of the selected situation and the
// transmitted amounts by tax code.
#include "dados/Dados.h"
#include "nfce/RelatorioListaNFCe.h"
#include "nfce/screens/FrmNFCe.h"
#include "platform/Exception.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"

#include <QDate>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

namespace qelt::nfce {

namespace {

// The pointer form of dynamic_cast gives null instead of throwing, so an exception of another type
// falls back to its what() text, read as UTF-8.
QString MensagemRelatorioNFCe(const std::exception& e) {
    const auto* q = dynamic_cast<const Exception*>(&e);
    return q ? q->Message() : QString::fromUtf8(e.what());
}

// A half-typed mask or an impossible day such as 31/02/2024 raises here. The three openers call it
// while building their arguments, so a bad date stops them before their query is opened, and
// btnRelatorioClick shows the message.
QDate DataRelatorioNFCe(const QString& texto) {
    const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) throw Exception(u'\'' + texto + QStringLiteral("' não é uma data válida"));
    return d;
}

} // namespace

// The current tab picks the situation; company 0 is passed when there is no core::Dados.
void TfrmNFCe::AbreRelatorioR(const QString& finalidade) {
    AbreRelatorioNFCe(QryRelatorioR, TConsultaRelatorioNFCe::Resumo, finalidade, TabSet1->currentIndex(),
                      DataRelatorioNFCe(maskInicio->text()), DataRelatorioNFCe(maskFim->text()),
                      core::Dados ? core::Dados->EmpresaAtual() : 0);
}

void TfrmNFCe::AbreRelatorioD(const QString& finalidade) {
    AbreRelatorioNFCe(qryRelatorioD, TConsultaRelatorioNFCe::Detalhe, finalidade, TabSet1->currentIndex(),
                      DataRelatorioNFCe(maskInicio->text()), DataRelatorioNFCe(maskFim->text()),
                      core::Dados ? core::Dados->EmpresaAtual() : 0);
}

void TfrmNFCe::AbreTributacao(const QString& finalidade) {
    AbreRelatorioNFCe(qryTributacao, TConsultaRelatorioNFCe::Tributacao, finalidade, TabSet1->currentIndex(),
                      DataRelatorioNFCe(maskInicio->text()), DataRelatorioNFCe(maskFim->text()),
                      core::Dados ? core::Dados->EmpresaAtual() : 0);
}

void TfrmNFCe::CarregaRelatorio() {
    // A new object for each run, so page flags and datasets of the previous report do not linger.
    frxReport = std::make_unique<TRelatorioPaginasNFCe>();
    frxReport->CarregaEmbutido();
    // the template replaces the built-in pages; without one they print
    if (QFileInfo::exists(report::TRelatorio::CaminhoModelo(QStringLiteral("ListadeNFCe"))))
        frxReport->LoadFromFile(QStringLiteral("ListadeNFCe"));
    // The names must match the prefixes the layouts write, as in frxDBRelatorioD.TOTAL. Only
    // pointers are kept, so the queries must outlive the report.
    frxReport->RegistrarDataSet(QStringLiteral("frxDBRelatorioD"), qryRelatorioD);
    frxReport->RegistrarDataSet(QStringLiteral("frxDBRelatorioR"), QryRelatorioR);
    frxReport->RegistrarDataSet(QStringLiteral("frxDBTributacao"), qryTributacao);
    if (core::Dados) frxReport->RegistrarDataSet(QStringLiteral("frxDBEmpresa"), core::Dados->qryEmpresa);
    frxReport->Variavel(QStringLiteral("PERIODO"),
                        maskInicio->text() + QStringLiteral(" até ") + maskFim->text());
}

void TfrmNFCe::btnRelatorioClick() {
    if (!btnRelatorio || !btnRelatorio->isEnabled() || !core::Dados) return;
    try {
        // Runs before the three queries open, so that they read the data as it leaves it.
        CorrigeDivergencias();
        AbreRelatorioR(kFinalidadeRelatorioNFCe);
        AbreRelatorioD(kFinalidadeRelatorioNFCe);
        AbreTributacao(kFinalidadeRelatorioNFCe);
    } catch (const std::exception& e) {
        ui::ShowError(MensagemRelatorioNFCe(e));
        return;
    }
    // The guard at the top returns while the button is disabled, so a second click cannot replace
    // frxReport under the open preview.
    btnRelatorio->setEnabled(false);
    try {
        CarregaRelatorio();
        // the summary aside, the notes and their tax summary
        frxReport->MostraPagina(0, false);
        // Index 0 is the data page, so in the built-in report 1 is the summary and 2 the notes;
        // page 3, the tax summary, keeps the flag it was loaded with.
        frxReport->MostraPagina(1, false);
        frxReport->MostraPagina(2, true);
        frxReport->PrepareReport();
        frxReport->ShowReport();
    } catch (const std::exception& e) {
        ui::ShowError(MensagemRelatorioNFCe(e));
    }
    // Reached after a failure too, since the handler above does not return.
    btnRelatorio->setEnabled(true);
}

} // namespace qelt::nfce

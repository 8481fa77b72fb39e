/*
 * Lists the uniform orders in a dialog and opens, changes, cancels, views or prints the selected
 * one. It shares the list widget with the repair screen but passes the Uniforme type to the list,
 * the service and the printout, and these must agree for a code to mean the same order. Handlers
 * take the code from the list, and a code of 0 means no row is selected. Opening and changing
 * reload the list afterwards; viewing and printing do not.
 */
#include "orders/screens/ConsOSRoupa.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "orders/screens/CadOSRoupa.h"
#include "orders/screens/ImpressaoOS.h"
#include "platform/ui/Dialogs.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qelt::orders {

TfrmConsOS_Roupa::TfrmConsOS_Roupa(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto) {
    setObjectName(QStringLiteral("frmConsOS_Roupa"));
    setWindowTitle(QStringLiteral("Ordem de Serviços"));
    auto* l = new QVBoxLayout(this);
    // The configuration is read once here, so the name in the heading does not follow a later
    // change while the dialog is open.
    l->addWidget(new QLabel(TConsultasOS(contexto_.Sessao()).Config().Fantasia, this));
    // The positions matter: columns 1 and 2 are the dates the F8 key looks for. With five columns
    // the list's description line stays empty, as it needs a sixth.
    Lista = new TListaOS(contexto_, TTipoOrdem::Uniforme,
                         {{"Número>>", "Número", "CODIGO", 0.08},
                          {"Data do Pedido", "Data Pedido", "DATA_INICIO", 0.10},
                          {"Data Entrega", "Data Entrega", "DATA_TERMINO", 0.10},
                          {"Cliente", "Cliente", "NOME", 0.50},
                          {"Total", "Total", "TOTAL_GERAL", 0.10}},
                         this);
    // Cancelled and finished rows keep the normal text colour. The flag is read as the rows are
    // filled, so it is set before the first load.
    Lista->CoresDaSituacao = false;
    l->addWidget(Lista, 1);
    auto* barra = new QHBoxLayout;
    const std::pair<QPushButton**, const char*> botoes[] = {
        {&bbNovo, "F2\nAbrir"},           {&bbAlterar, "F3\nAlterar"},  {&btnCancelar, "F4\nCancelar"},
        {&btnAtualizar, "F5\nAtualizar"}, {&bbView, "F6\nVer Detalhe"}, {&btnImp, "F7\nImprimir"}};
    // In a dialog a push button would by default answer Enter as a click; with autoDefault off,
    // Enter is free to move the focus.
    for (const auto& [b, t] : botoes) {
        *b = new QPushButton(QString::fromUtf8(t), this);
        (*b)->setAutoDefault(false);
        barra->addWidget(*b);
    }
    l->addLayout(barra);
    connect(bbNovo, &QPushButton::clicked, this, &TfrmConsOS_Roupa::bbNovoClick);
    connect(bbAlterar, &QPushButton::clicked, this, &TfrmConsOS_Roupa::bbAlterarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TfrmConsOS_Roupa::btnCancelarClick);
    connect(btnAtualizar, &QPushButton::clicked, this, [this] { Lista->Atualiza(); });
    connect(bbView, &QPushButton::clicked, this, &TfrmConsOS_Roupa::bbViewClick);
    // The lambda drops the checked flag of clicked() and leaves pdf at its empty default, which
    // means a preview.
    connect(btnImp, &QPushButton::clicked, this, [this] { btnImpClick(); });
    Lista->DuploClique = [this] { bbAlterarClick(); };
}

void TfrmConsOS_Roupa::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (mostrado_) return;
    mostrado_ = true;
    Lista->AjustaLarguras();
    // TituloClicado sorts descending only for a repeated column whose order was ascending.
    // Starting from true, the result is ascending whatever column was current before.
    Lista->Descendente = true; // the click below turns it: number ascending
    Lista->TituloClicado(0);
    Lista->edtLoc->setFocus();
}

void TfrmConsOS_Roupa::bbNovoClick() {
    TListaOS::Executa(nullptr, [&] {
        TfrmCadOS_Roupa entrada(contexto_, this);
        entrada.AbreNova();
        ui::ExecModal(entrada);
    });
    // The reload runs whether the entry was saved or closed, since its result is not looked at.
    Lista->Atualiza();
}

void TfrmConsOS_Roupa::bbAlterarClick() {
    const int codigo = Lista->CodigoAtual();
    if (codigo <= 0) return;
    TListaOS::Executa(nullptr, [&] {
        // a finished order changes only with the supervisor, as in the repair list
        if (!Lista->LiberaAlteracao(bbAlterar)) return;
        // The service is built with the Uniforme type here, as its constructor can also be called
        // without one, as the repair screen does. A failure stops the step before the entry opens.
        TServicoOrdemServico(contexto_.Sessao(), TTipoOrdem::Uniforme).Reabre(codigo);
        TfrmCadOS_Roupa entrada(contexto_, this);
        entrada.AbreOrdem(codigo, TModoOS::Alterar);
        ui::ExecModal(entrada);
    });
    Lista->Atualiza();
}

void TfrmConsOS_Roupa::btnCancelarClick() {
    // No test for an empty selection is needed here, because CancelaAtual returns at once when the
    // code is 0.
    Lista->CancelaAtual(btnCancelar);
}

void TfrmConsOS_Roupa::bbViewClick() {
    const int codigo = Lista->CodigoAtual();
    if (codigo <= 0) return;
    TListaOS::Executa(bbView, [&] {
        TfrmCadOS_Roupa entrada(contexto_, this);
        entrada.AbreOrdem(codigo, TModoOS::Visualizar);
        ui::ExecModal(entrada);
    });
}

// An empty pdf previews the order; a path exports it to that file. The button is off until the
// printout returns.
void TfrmConsOS_Roupa::btnImpClick(const QString& pdf) {
    const int codigo = Lista->CodigoAtual();
    if (codigo > 0)
        TListaOS::Executa(btnImp, [&] {
            ImprimeOS(contexto_, TTipoOrdem::Uniforme, codigo, QStringLiteral("RelOS_Roupas"), pdf);
        });
}

void TfrmConsOS_Roupa::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_F2:
        bbNovoClick();
        return;
    case Qt::Key_F3:
        bbAlterarClick();
        return;
    case Qt::Key_F4:
        btnCancelarClick();
        return;
    case Qt::Key_F5:
        btnAtualizar->click();
        return;
    case Qt::Key_F6:
        bbViewClick();
        return;
    case Qt::Key_F7:
        btnImpClick();
        return;
    // When the list is sorted by one of its two date columns, the focus goes to the start of the
    // period; for any other column it goes to the search text.
    case Qt::Key_F8:
        (Lista->idx == 1 || Lista->idx == 2 ? Lista->maskInicio : Lista->edtLoc)->setFocus();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

} // namespace qelt::orders

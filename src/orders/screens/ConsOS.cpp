/*
 * Shows the repair orders in a list with a button bar and starts the work on the selected one.
 * Buttons, function keys and a double click lead to the same handlers, which take the order's code
 * from the list, run the step under TListaOS::Executa so that failures become messages, and reload
 * the list where the order may have changed. The rights read in the constructor switch three
 * buttons on or off, and handlers reachable by key test that state again. Printing goes through a
 * panel that stays hidden until asked for, and sending builds a PDF first.
 */
#include "orders/screens/ConsOS.h"

#include "core/ContextoAplicacao.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "orders/screens/CadOS.h"
#include "orders/screens/ImpressaoOS.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qelt::orders {

TfrmConsOS::TfrmConsOS(core::TContextoAplicacao& contexto, QWidget* parent)
    : QWidget(parent), contexto_(contexto) {
    setObjectName(QStringLiteral("frmConsOS"));
    // The system title is put in front only when the parameter query is already open; it is not
    // opened here.
    setWindowTitle(core::Dados->qryParametro.Active()
                       ? core::Dados->qryParametro.FieldByName("TITULO_SISTEMA").AsString() +
                             " - Ordem de Serviço"
                       : QStringLiteral(" - Ordem de Serviço"));
    auto* l = new QVBoxLayout(this);
    auto* menu = new QGroupBox(QStringLiteral("Menu"), this);
    auto* ml = new QHBoxLayout(menu);
    // The table holds the addresses of the button members, so the loop below both creates each
    // button and fills its pointer. It must run before the connects and setEnabled calls that use
    // them.
    const std::pair<QPushButton**, const char*> botoes[] = {
        {&cxNovo, "Novo F2"},           {&cxAlterar, "Alterar F3"},       {&cxCancelar, "Cancelar F4"},
        {&cxAtualizar, "Atualizar F5"}, {&cxVisualizar, "Visualizar F6"}, {&cxImprimir, "Imprimir F7"},
        {&cxWpp, "Enviar F8"}};
    for (const auto& [b, t] : botoes) {
        *b = new QPushButton(QString::fromUtf8(t), menu);
        (*b)->setAutoDefault(false);
        ml->addWidget(*b);
    }
    l->addWidget(menu);
    // The last number is the column's share of the screen width. The list shows the sixth column,
    // here DESCRICAO, in full under the grid for the current row, so moving that column changes
    // what appears there.
    Lista = new TListaOS(contexto_, TTipoOrdem::Servico,
                         {{"Número>>", "Número", "CODIGO", 0.05},
                          {"Nº  Série", "Nº Série", "NUMERO_SERIE", 0.09},
                          {"Data Início", "Data Início", "DATA_INICIO", 0.07},
                          {"Data Término", "Data Término", "DATA_TERMINO", 0.07},
                          {"Solicitante", "Solicitante", "NOME", 0.30},
                          {"Descrição Produto", "Descrição", "DESCRICAO", 0.30},
                          {"Total", "Total", "TOTAL_GERAL", 0.06}},
                         this);
    l->addWidget(Lista, 1);

    pnlImpressao = new QGroupBox(QStringLiteral("Impressão | Pedido de Venda"), this);
    auto* pl = new QHBoxLayout(pnlImpressao);
    btnVisualizar = new QPushButton(QStringLiteral("Visualizar"), pnlImpressao);
    btnEntrada = new QPushButton(QStringLiteral("Entrada O.S"), pnlImpressao);
    btnEntrega = new QPushButton(QStringLiteral("Entrega O.S"), pnlImpressao);
    btnBobina = new QPushButton(QStringLiteral("Bobina"), pnlImpressao);
    btnSairImpressao = new QPushButton(QStringLiteral("Sair"), pnlImpressao);
    for (QPushButton* b : {btnVisualizar, btnEntrada, btnEntrega, btnBobina, btnSairImpressao})
        pl->addWidget(b);
    pnlImpressao->hide();
    l->addWidget(pnlImpressao);

    connect(cxNovo, &QPushButton::clicked, this, &TfrmConsOS::cxNovoClick);
    connect(cxAlterar, &QPushButton::clicked, this, &TfrmConsOS::cxAlterarClick);
    connect(cxCancelar, &QPushButton::clicked, this, &TfrmConsOS::cxCancelarClick);
    connect(cxVisualizar, &QPushButton::clicked, this, &TfrmConsOS::cxVisualizarClick);
    connect(cxWpp, &QPushButton::clicked, this, &TfrmConsOS::cxWppClick);
    // The button is off while the list reloads, so F5, which goes through click(), does nothing in
    // that time.
    connect(cxAtualizar, &QPushButton::clicked, this, [this] {
        cxAtualizar->setEnabled(false);
        Lista->Atualiza();
        cxAtualizar->setEnabled(true);
    });
    // An empty list has no order to print, so the panel stays closed.
    connect(cxImprimir, &QPushButton::clicked, this, [this] {
        if (Lista->Linhas() > 0) pnlImpressao->show();
    });
    connect(btnSairImpressao, &QPushButton::clicked, pnlImpressao, &QWidget::hide);
    connect(btnVisualizar, &QPushButton::clicked, this, [this] { Imprime(QStringLiteral("RelOS")); });
    connect(btnEntrada, &QPushButton::clicked, this, [this] { Imprime(QStringLiteral("RelOSEntrada")); });
    connect(btnEntrega, &QPushButton::clicked, this, [this] { Imprime(QStringLiteral("RelOSEntrega")); });
    connect(btnBobina, &QPushButton::clicked, this, [this] { Imprime(QStringLiteral("RelOS80")); });
    // A double click calls the handler directly and not the button, which is why the handler tests
    // the button's state itself.
    Lista->DuploClique = [this] { cxAlterarClick(); };

    contexto_.UsaMenu(QStringLiteral("MnServicos"));
    // The name set at the top of the constructor is passed here, so setObjectName has to come
    // earlier. The three Permite answers are asked for after this call.
    core::Dados->Habilitacoes(QStringLiteral("MnServicos"), objectName());
    cxNovo->setEnabled(core::Dados->Permite(QStringLiteral("INCLUIR")));
    cxAlterar->setEnabled(core::Dados->Permite(QStringLiteral("EDITAR")));
    cxCancelar->setEnabled(core::Dados->Permite(QStringLiteral("EXCLUIR")));
}

void TfrmConsOS::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Widths, sorting and first load happen on the first show only; showing the screen again keeps
    // the column, search and selection the user left.
    if (mostrado_) return;
    mostrado_ = true;
    Lista->AjustaLarguras();
    Lista->TituloClicado(0); // number, newest first
    Lista->edtLoc->setFocus();
}

// F2 arrives here without passing through the button, so the right to include is tested through
// the button's state.
void TfrmConsOS::cxNovoClick() {
    if (!cxNovo->isEnabled()) return;
    TListaOS::Executa(nullptr, [&] {
        TfrmCadOS entrada(contexto_, this);
        entrada.AbreNova();
        ui::ExecModal(entrada);
    });
    Lista->Atualiza();
}

// The code is taken once, before any dialog opens, and the same order is reopened, edited and
// reloaded. A refusal or an exception in the step skips the entry, yet the list is still reloaded.
void TfrmConsOS::cxAlterarClick() {
    const int codigo = Lista->CodigoAtual();
    if (!cxAlterar->isEnabled() || codigo <= 0) return;
    TListaOS::Executa(nullptr, [&] {
        if (!Lista->LiberaAlteracao(cxAlterar, QStringLiteral("Tem certeza que deseja REABRIR OS?"))) return;
        // the status and the grade quantities change together, once confirmed
        TServicoOrdemServico(contexto_.Sessao()).Reabre(codigo);
        TfrmCadOS entrada(contexto_, this);
        entrada.AbreOrdem(codigo, TModoOS::Alterar);
        ui::ExecModal(entrada);
    });
    Lista->Atualiza();
}

void TfrmConsOS::cxCancelarClick() {
    // The button is handed on for the supervisor request; the list itself asks, cancels and
    // reloads.
    if (cxCancelar->isEnabled()) Lista->CancelaAtual(cxCancelar);
}

// Viewing changes nothing in the list, so there is no reload here, unlike the change handler.
void TfrmConsOS::cxVisualizarClick() {
    const int codigo = Lista->CodigoAtual();
    if (codigo <= 0) return;
    TListaOS::Executa(cxVisualizar, [&] {
        TfrmCadOS entrada(contexto_, this);
        entrada.AbreOrdem(codigo, TModoOS::Visualizar);
        ui::ExecModal(entrada);
    });
}

// Each print button gives its own template name. With no order selected the code is 0 and nothing
// happens.
void TfrmConsOS::Imprime(const QString& modelo) {
    const int codigo = Lista->CodigoAtual();
    if (codigo > 0)
        TListaOS::Executa(cxImprimir, [&] { ImprimeOS(contexto_, TTipoOrdem::Servico, codigo, modelo); });
}

// The PDF is made before the number is asked for, so a failed export ends in a message without
// troubling the user for a number.
void TfrmConsOS::cxWppClick() {
    const int codigo = Lista->CodigoAtual();
    if (codigo <= 0) {
        ui::ShowMessage(QStringLiteral("Nenhuma O. S. Selecionada."));
        return;
    }
    TListaOS::Executa(cxWpp, [&] {
        const QString pasta = QDir(os::ProgramFolder()).filePath(QStringLiteral("PDF"));
        // mkpath also creates missing parent folders and does nothing harmful when the folder is
        // already there.
        QDir().mkpath(pasta);
        // The file name is built from the order's code and its issue date, both read from the
        // current row.
        const QString arquivo = TListaOrdens::ArquivoPdf(pasta, codigo, Lista->EmissaoAtual());
        ImprimeOS(contexto_, TTipoOrdem::Servico, codigo, QStringLiteral("RelOS"), arquivo);
        // Without a file on disk there is nothing to send, so the step ends before the question.
        if (!QFile::exists(arquivo)) return;
        const auto numero = ui::Messages().InputQuery(QStringLiteral("Digite o numero do whatsapp"),
                                                      QStringLiteral("Número:"), {}, false);
        if (!numero) return; // Cancel sends nothing
        TListaOrdens(contexto_.Sessao(), TTipoOrdem::Servico).EnviaWhats(codigo, arquivo, *numero);
        ui::ShowMessage(QStringLiteral("Sua O.S. será enviada para o número informado."));
    });
    Lista->edtLoc->setFocus();
}

// A key comes here only when the focused child has not used it. F2, F3, F4 and F6 call handlers
// that do their own tests, while F5 and F7 use click(), which a disabled button ignores.
void TfrmConsOS::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_F2:
        cxNovoClick();
        return;
    case Qt::Key_F3:
        cxAlterarClick();
        return;
    case Qt::Key_F4:
        cxCancelarClick();
        return;
    case Qt::Key_F5:
        cxAtualizar->click();
        return;
    case Qt::Key_F6:
        cxVisualizarClick();
        return;
    case Qt::Key_F7:
        cxImprimir->click();
        return;
    case Qt::Key_F12:
        Lista->maskInicio->setFocus();
        return;
    case Qt::Key_Return:
    // Enter moves to the next field, as Tab would.
    case Qt::Key_Enter:
        focusNextChild();
        return;
    default:
        QWidget::keyPressEvent(e);
    }
}

} // namespace qelt::orders

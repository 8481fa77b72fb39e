/*
 * Sends the chosen kinds of records to the app, and provides the connection handling that the web
 * orders screen shares. TrabalhaNoApp obtains or creates the connection, configures it if it is
 * the screen's own, reconnects, and only then runs the caller's work. The synchronisation screen
 * passes it a lambda that runs the ticked steps in a fixed order and advances the progress bar.
 */
#include "orders/screens/Sincronizar.h"

#include "core/ContextoAplicacao.h"
#include "dados/Dados.h"
#include "dados/SegredosConfiguracao.h"
#include "dados/SessaoDados.h"
#include "orders/Sincronizacao.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace qelt::orders {

// Returns an empty configuration while the parameter query is closed. The server name is read as
// it is; the other three values pass through LeSegredoConfiguracao.
TConfigApp ConfiguracaoApp() {
    const data::TDataSet& c = core::Dados->qryParametro;
    if (!c.Active()) return {};
    return {c.FieldByName("SERVIDOR_APP").AsString(),
            core::LeSegredoConfiguracao(c.FieldByName("DATABASE_APP").AsString()),
            core::LeSegredoConfiguracao(c.FieldByName("USUARIO_APP").AsString()),
            core::LeSegredoConfiguracao(c.FieldByName("SENHA_APP").AsString())};
}

// propria and app are references to the screen's members, so a connection created on the first
// click is kept for later ones. Disabling the button stops a second click from starting the work
// again while it runs.
void TrabalhaNoApp(QPushButton* botao, std::unique_ptr<TConexaoApp>& propria, TConexaoApp*& app,
                   const std::function<void(TConexaoApp&)>& trabalho) {
    botao->setEnabled(false);
    try {
        if (!app) {
            propria = std::make_unique<TConexaoApp>();
            app = propria.get();
        }
        // propria is set only when the connection was created here, so a caller's connection keeps
        // its own settings. Reading them on each run lets changed parameters take effect at the
        // next click.
        if (propria) propria->Configura(ConfiguracaoApp());
        app->Reconecta();
        if (app->Conectado()) trabalho(*app);
    } catch (const std::exception& e) {
        // Exception carries its message as a QString; other standard exceptions offer only bytes,
        // read here as UTF-8. Errors thrown by trabalho also end up here.
        const auto* ex = dynamic_cast<const Exception*>(&e);
        ui::ShowError(QStringLiteral("Erro de conexão com o banco de dados do servidor ") +
                      (ex ? ex->Message() : QString::fromUtf8(e.what())));
    }
    botao->setEnabled(true);
}

TFrmSincronizar::TFrmSincronizar(core::TContextoAplicacao& contexto, QWidget* parent, TConexaoApp* app)
    : QDialog(parent), contexto_(contexto), app_(app) {
    setObjectName(QStringLiteral("FrmSincronizar"));
    setWindowTitle(QStringLiteral("Sincronizar"));
    auto* l = new QVBoxLayout(this);
    const auto caixa = [&](QCheckBox*& c, const char* nome, const char* texto) {
        c = new QCheckBox(QString::fromUtf8(texto), this);
        c->setObjectName(QLatin1String(nome));
        l->addWidget(c);
    };
    caixa(chkClientes, "chkClientes", "Clientes");
    caixa(chkCidades, "chkCidades", "Cidades");
    caixa(chkProdutos, "chkProdutos", "Produtos");
    caixa(chkVendedores, "chkVendedores", "Vendedores");
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    l->addWidget(ProgressBar1);
    btnSalvar = new QPushButton(QStringLiteral("Executar"), this);
    btnSalvar->setObjectName(QStringLiteral("btnSalvar"));
    l->addWidget(btnSalvar);
    connect(btnSalvar, &QPushButton::clicked, this, &TFrmSincronizar::btnSalvarClick);
}

TFrmSincronizar::~TFrmSincronizar() = default;

void TFrmSincronizar::btnSalvarClick() {
    const QList<QCheckBox*> caixas{chkClientes, chkCidades, chkProdutos, chkVendedores};
    // Sets the font of all four boxes, so at most one is bold and a null argument clears them all.
    const auto destaca = [&](QCheckBox* ativa) {
        for (QCheckBox* c : caixas) {
            QFont f = c->font();
            f.setBold(c == ativa);
            c->setFont(f);
        }
    };
    TrabalhaNoApp(btnSalvar, propria_, app_, [&](TConexaoApp& app) {
        TServicoSincronizar s(contexto_.Sessao(), app);
        ProgressBar1->setValue(0);
        const std::pair<QCheckBox*, int (TServicoSincronizar::*)()> passos[] = {
            {chkClientes, &TServicoSincronizar::Clientes},
            {chkCidades, &TServicoSincronizar::Cidades},
            {chkProdutos, &TServicoSincronizar::Produtos},
            {chkVendedores, &TServicoSincronizar::Vendedores}};
        int progresso = 0;
        for (const auto& [caixa, passo] : passos) {
            if (caixa->isChecked()) {
                destaca(caixa);
                (s.*passo)();
            }
            // Unticked steps advance the bar too, so four steps of 25 always reach 100. With only
            // Produtos ticked, it shows 50 while that step runs.
            ProgressBar1->setValue(progresso += 25);
        }
        ui::ShowMessage(QStringLiteral("Sincronização Conluida!"));
    });
    // Placed after the call rather than in the lambda, so the bold is also removed when a step
    // throws and TrabalhaNoApp reports it.
    destaca(nullptr);
}

} // namespace qelt::orders

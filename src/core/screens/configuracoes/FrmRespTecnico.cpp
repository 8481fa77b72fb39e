/*
 * Edits the software house's data, the company's line of business, some terminal options and the
 * connection of the sales-force app. It works on the shared rows of Dados: abreLinhas opens them
 * and puts them into edit, then the tabs bind controls to them through Vinculos. The connection
 * page is not bound; showEvent fills it and Gravar writes it back by hand, because three of its
 * values are stored encrypted. Commands started by button or key run inside protegido, which turns
 * exceptions into messages. The dialog closes after a successful Gravar or a confirmed Cancelar,
 * and fechando_ records that.
 */
#include "core/screens/configuracoes/FrmRespTecnico.h"

#include "core/ServicoConfiguracoes.h"
#include "core/screens/configuracoes/TeclasTela.h"
#include "core/screens/controles/ZormEdit.h"
#include "dados/Dados.h"
#include "dados/SegredosConfiguracao.h"
#include "platform/Exception.h"
#include "platform/data/Connection.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qelt::core {

namespace {

// A connection name of its own keeps the test apart from Qt's default connection and from other
// named ones.
const QString kConexaoAPP = QStringLiteral("ConexaoAPP");

// True while the row holds changes not yet posted. Gravar uses it to avoid a second Edit, Cancelar
// to cancel only where there is something to cancel.
bool EditandoResp(const data::TDataSet& ds) {
    return ds.State() == data::TDataSetState::dsInsert || ds.State() == data::TDataSetState::dsEdit;
}

} // namespace

TfrmRespTecnico::TfrmRespTecnico(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Configuração da SoftHouse"));
    // Comes before the tabs, whose controls are bound to these queries.
    abreLinhas();
    auto* raiz = new QVBoxLayout(this);
    PageControl1 = new QTabWidget;
    PageControl1->addTab(abaSoftHouse(), QStringLiteral("SOFTHOUSE"));
    PageControl1->addTab(abaConexao(), QStringLiteral("CONEXÃO"));
    PageControl1->addTab(abaTipoEmpresa(), QStringLiteral("TIPO EMPRESA"));
    raiz->addWidget(PageControl1, 1);
    raiz->addWidget(Vinculos.Check(QStringLiteral("Bloquear Personalização"), Dados->qryParametro,
                                   "BLOQUEAR_PERSONALIZACAO"));
    auto* botoes = new QHBoxLayout;
    btnTestar = new QPushButton(QStringLiteral("Testar Força de Vendas"));
    btnGravar = new QPushButton(QStringLiteral("F5 | Gravar"));
    btnCancelar = new QPushButton(QStringLiteral("Esc | Cancelar"));
    botoes->addWidget(btnTestar);
    botoes->addStretch(1);
    botoes->addWidget(btnGravar);
    botoes->addWidget(btnCancelar);
    raiz->addLayout(botoes);
    connect(btnGravar, &QPushButton::clicked, this, [this] { protegido([this] { Gravar(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { protegido([this] { Cancelar(); }); });
    connect(btnTestar, &QPushButton::clicked, this, [this] { protegido([this] { TestarForcaVendas(); }); });

    // Esc is taken over so that it asks through Cancelar.
    teclas_ = new TTeclasTela(this);
    teclas_->Registra(Qt::Key_F5, [this] {
        protegido([this] { Gravar(); });
        return true;
    });
    teclas_->Registra(Qt::Key_Escape, [this] {
        protegido([this] { Cancelar(); });
        return true;
    });
    // Enter moves on like Tab, except on a button, which it presses
    const auto proximo = [this] {
        if (qobject_cast<QPushButton*>(QApplication::focusWidget())) return false;
        focusNextChild();
        return true;
    };
    // Qt tells the main Enter key from the one on the numeric keypad, so both are registered.
    teclas_->Registra(Qt::Key_Return, proximo);
    teclas_->Registra(Qt::Key_Enter, proximo);
    teclas_->Observa();
    // Last, because only controls that already exist can be filled from the rows.
    Vinculos.Carrega();
}

TfrmRespTecnico::~TfrmRespTecnico() = default;

// The first matching handler wins, so EAbort stands on top: an abort ends the command without a
// message. The other two show their text, and in each case the dialog stays open.
void TfrmRespTecnico::protegido(const std::function<void()>& f) {
    try {
        f();
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
    }
}

// Can be called repeatedly: an open query is not opened again, and a row already in edit or insert
// keeps its state. The constructor and showEvent both rely on this.
void TfrmRespTecnico::abreLinhas() {
    TDados& d = *Dados;
    if (!d.qryParametro.Active()) d.qryParametro.Open();
    if (!d.qryEmpresa.Active()) d.qryEmpresa.Open();
    if (!d.qryTerminal.Active()) {
        // The terminal row is found by this computer's name, so the parameter must be set before
        // Open.
        d.qryTerminal.ParamByName("NOME").SetAsString(d.Getcomputer());
        d.qryTerminal.Open();
    }
    // An empty query is skipped, having no row to edit.
    for (data::TQuery* q : {&d.qryParametro, &d.qryEmpresa, &d.qryTerminal})
        if (!q->IsEmpty() && q->State() == data::TDataSetState::dsBrowse) q->Edit();
}

QWidget* TfrmRespTecnico::abaSoftHouse() {
    data::TDataSet& c = Dados->qryParametro;
    auto* p = new QWidget;
    auto* f = new QFormLayout(p);
    Linha(f, QStringLiteral("Título do Sistema"), Vinculos.Edit(c, "TITULO_SISTEMA"));
    Linha(f, QStringLiteral("SubTitulo Sistema"), Vinculos.Edit(c, "SUB_TITULO_SISTEMA"));
    Linha(f, QStringLiteral("Razão Social"), Vinculos.Edit(c, "EMPRESA"));
    TZormDBEdit* cnpj = Vinculos.Edit(c, "CNPJ");
    // Takes up to 14 digits and refuses dots, slashes and a fifteenth digit while typing. Fewer
    // digits pass too, so completeness is not checked here. The edit is the validator's parent and
    // so deletes it.
    cnpj->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,14}")), cnpj));
    Linha(f, QStringLiteral("CNPJ"), cnpj);
    Linha(f, QStringLiteral("Email Contato"), Vinculos.Edit(c, "EMAIL_SUPORTE"));
    Linha(f, QStringLiteral("Fone1"), Vinculos.Edit(c, "FONE1"));
    Linha(f, QStringLiteral("Fone2"), Vinculos.Edit(c, "FONE2"));
    Linha(f, QStringLiteral("Contato"), Vinculos.Edit(c, "CONTATO"));
    Linha(f, QStringLiteral("Site"), Vinculos.Edit(c, "SITE"));
    Linha(f, QStringLiteral("Link treinamento"), Vinculos.Edit(c, "LINK_TREINAMENTO"));
    cbEstilo = new TZormComboBox;
    Linha(f, QStringLiteral("Estilo"), cbEstilo);
    connect(cbEstilo, &QComboBox::activated, this, [this](int) { EscolheEstilo(cbEstilo->currentText()); });
    return p;
}

// These edits have no column behind them; a new one needs a line in showEvent to load it and one
// in Gravar to store it.
QWidget* TfrmRespTecnico::abaConexao() {
    auto* p = new QWidget;
    auto* f = new QFormLayout(p);
    edtFTP = new TZormEdit;
    edtServidor = new TZormEdit;
    Linha(f, QStringLiteral("Caminho HTTP do arquivo p/ Download"), edtFTP);
    Linha(f, QStringLiteral("Servidor (Ex. 200.100.50.30)"), edtServidor);
    auto* grupo = new QGroupBox(QStringLiteral("Conexão APP Força de Vendas"));
    auto* g = new QFormLayout(grupo);
    edtDatabase = new TZormEdit;
    edtUsuario = new TZormEdit;
    edtSenha = new TZormEdit;
    edtSenha->setEchoMode(QLineEdit::Password);
    Linha(g, QStringLiteral("Database"), edtDatabase);
    Linha(g, QStringLiteral("Usuario"), edtUsuario);
    Linha(g, QStringLiteral("Senha"), edtSenha);
    f->addRow(grupo);
    return p;
}

QWidget* TfrmRespTecnico::abaTipoEmpresa() {
    data::TDataSet& e = Dados->qryEmpresa;
    data::TDataSet& t = Dados->qryTerminal;
    auto* p = new QWidget;
    auto* f = new QFormLayout(p);
    // The list for the line of business writes to the column AUTOPECAS, and its texts identify the
    // entries, so rewording one affects rows already saved.
    Linha(f, QStringLiteral("Escolha o tipo de atividade da sua empresa"),
          Vinculos.Lista(e, "AUTOPECAS",
                         PeloTexto({"Informática", "Loja de Roupas", "Materiais de Construção",
                                    "Mercado/Mercearia", "Prestador de Serviços", "Comércio em Geral",
                                    "Restaurante/Lanchonete", "Bazar/Armarinhos"})));
    f->addRow(Vinculos.Check(QStringLiteral("Encartes"), e, "ENCARTE"));
    f->addRow(Vinculos.Check(QStringLiteral("Promocao em Lote"), e, "PROMO_LOTE"));
    f->addRow(Vinculos.Check(QStringLiteral("Editor de Relatorios"), e, "EDITAR_RELATORIOS"));
    f->addRow(Vinculos.Check(QStringLiteral("Terminal de Pre-Venda"), t, "TERM_PEDIDO"));
    f->addRow(Vinculos.Check(QStringLiteral("Terminal de Hospedagem"), t, "HOSPEDAGEM"));
    return p;
}

void TfrmRespTecnico::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Filling happens on the first show only; a later one, after hiding for instance, would
    // overwrite what was typed on the connection page.
    if (mostrou_) return;
    mostrou_ = true;
    QStringList estilos = QStyleFactory::keys();
    estilos.sort(Qt::CaseInsensitive);
    cbEstilo->clear();
    cbEstilo->addItems(estilos);
    const QString ativo = QApplication::style() ? QApplication::style()->name() : QString();
    // Compared without case because a style reports its name in lower case, "fusion", while the
    // factory lists "Fusion". Setting the index does not emit activated, so the style is not
    // applied again.
    for (int i = 0; i < estilos.size(); ++i)
        if (estilos[i].compare(ativo, Qt::CaseInsensitive) == 0) cbEstilo->setCurrentIndex(i);
    const data::TDataSet& c = Dados->qryParametro;
    edtFTP->setText(c.FieldByName("FTP_SERVIDOR").AsString());
    edtServidor->setText(c.FieldByName("SERVIDOR_APP").AsString());
    // The three secrets are decoded here and encoded again with Crypt in Gravar; the two addresses
    // above are stored as plain text.
    edtDatabase->setText(LeSegredoConfiguracao(c.FieldByName("DATABASE_APP").AsString()));
    edtUsuario->setText(LeSegredoConfiguracao(c.FieldByName("USUARIO_APP").AsString()));
    edtSenha->setText(LeSegredoConfiguracao(c.FieldByName("SENHA_APP").AsString()));
    abreLinhas();
    Vinculos.Carrega();
}

void TfrmRespTecnico::EscolheEstilo(const QString& nome) {
    if (!nome.isEmpty()) QApplication::setStyle(nome);
}

void TfrmRespTecnico::Gravar() {
    TDados& d = *Dados;
    // The controls go into the rows first, so that the check below sees what was just typed.
    Vinculos.Grava();
    data::TDataSet& c = d.qryParametro;
    if (const auto faltando = TServicoConfiguracoes::ConfereSoftHouse(c)) {
        // Brings the user to the missing field: index 0 is the software house tab. Without a
        // control for that column only the message remains. The throw leaves the dialog open and
        // the row unsaved.
        if (QWidget* w = Vinculos.Controle(faltando->Coluna)) {
            PageControl1->setCurrentIndex(0);
            w->setFocus();
        }
        throw Exception(faltando->Mensagem);
    }
    if (!EditandoResp(c)) c.Edit();
    c.FieldByName("SERVIDOR_APP").SetAsString(edtServidor->text());
    c.FieldByName("FTP_SERVIDOR").SetAsString(edtFTP->text());
    c.FieldByName("USUARIO_APP").SetAsString(d.Crypt(QStringLiteral("C"), edtUsuario->text()));
    c.FieldByName("SENHA_APP").SetAsString(d.Crypt(QStringLiteral("C"), edtSenha->text()));
    c.FieldByName("DATABASE_APP").SetAsString(d.Crypt(QStringLiteral("C"), edtDatabase->text()));
    // the signed-in user's session (the service checks his right), of the data module whose rows
    // this screen edits
    TServicoConfiguracoes(d.Contexto().Sessao()).GravaSoftHouse(c, d.qryEmpresa, d.qryTerminal);
    ui::ShowMessage(
        QStringLiteral("Dados gravado com sucesso! Reinicie o sistema para aplicar as configurações."));
    // Reached only when the service did not throw. After a refused save the flag stays false, and
    // leaving still asks.
    fechando_ = true;
    accept();
}

void TfrmRespTecnico::Cancelar() {
    if (!ui::AskYesNo(QStringLiteral("Tem Certeza de que deseja sair?"), QStringLiteral("Confirmação")))
        return;
    // Drops the pending changes, including values a failed Gravar had already put into the rows;
    // they are shared, so they would otherwise stay there after closing.
    for (data::TQuery* q : {&Dados->qryParametro, &Dados->qryEmpresa, &Dados->qryTerminal})
        if (EditandoResp(*q)) q->Cancel();
    fechando_ = true;
    QDialog::reject();
}

// Qt also comes here when the window is closed by its title bar, so that route asks the same
// question as Esc. Cancelar calls QDialog::reject directly and does not come back through here.
void TfrmRespTecnico::reject() {
    if (fechando_) {
        QDialog::reject();
        return;
    }
    protegido([this] { Cancelar(); });
}

void TfrmRespTecnico::TestarForcaVendas() {
    // the values on the page, saved or not
    bool conectado = false;
    {
        // Reuses the named connection of an earlier test; false keeps Qt from opening it with the
        // former settings.
        QSqlDatabase db = QSqlDatabase::contains(kConexaoAPP)
                              ? QSqlDatabase::database(kConexaoAPP, false)
                              : QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), kConexaoAPP);
        // Settings count only at the next open, so the connection must be closed before they
        // change.
        db.close();
        const data::TServidorPorta servidor = data::SeparaServidorPorta(edtServidor->text());
        db.setHostName(servidor.Host);
        if (servidor.Porta > 0) db.setPort(servidor.Porta);
        db.setDatabaseName(edtDatabase->text().trimmed());
        db.setUserName(edtUsuario->text().trimmed());
        // Not trimmed, unlike database and user: a space may belong to the password.
        db.setPassword(edtSenha->text());
        // Gives up after five seconds, since the window does not respond while open() waits.
        db.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=5"));
        // A failure with a text is thrown and shown by protegido; one without a text falls through
        // to the general error message below.
        if (!db.open()) {
            const QString erro = db.lastError().text().trimmed();
            db.close();
            if (!erro.isEmpty()) throw Exception(erro);
        }
        conectado = db.isOpen();
        db.close();
    }
    ui::ShowMessage(conectado ? QStringLiteral("Conexão Servidor Força de Vendas ok!")
                              : QStringLiteral("Erro Conexão Servidor Força de Vendas!"));
}

} // namespace qelt::core

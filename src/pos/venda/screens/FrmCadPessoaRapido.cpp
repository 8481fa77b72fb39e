#include "pos/venda/screens/FrmCadPessoaRapido.h"

#include "dados/DMRotinas.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/ui/Dialogs.h"
#include "pos/mesas/ServicoMesas.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>

namespace qelt::pos {

using core::Dados;

namespace {

const char* const kUFsRapido[] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO",
                                  "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR",
                                  "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

QLineEdit* caixaRapida(QWidget* pai, int tamanho, const char* nome) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    if (tamanho > 0) e->setMaxLength(tamanho);
    // Text boxes are upper case.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        if (t != t.toUpper()) {
            const int pos = e->cursorPosition();
            e->setText(t.toUpper());
            e->setCursorPosition(pos);
        }
    });
    return e;
}

} // namespace

TfrmCadPessoaRapido::TfrmCadPessoaRapido(core::TContextoAplicacao& contexto, int codigo, QWidget* parent)
    : QDialog(parent), contexto_(contexto) {
    setObjectName("frmCadPessoaRapido");
    setWindowTitle(QStringLiteral("Cadastro de Cliente"));
    auto* f = new QFormLayout(this);
    edtNome = caixaRapida(this, 100, "edtNome");
    edtApelido = caixaRapida(this, 150, "edtApelido");
    edtCep = caixaRapida(this, 8, "edtCep");
    btnCep = new QPushButton(QStringLiteral("..."), this);
    btnCep->setFocusPolicy(Qt::NoFocus);
    edtNumero = caixaRapida(this, 10, "edtNumero");
    edtBairro = caixaRapida(this, 35, "edtBairro");
    edtComplemento = caixaRapida(this, 50, "edtComplemento");
    cbCidade = new QComboBox(this);
    edtCodMun = new QLineEdit(this);
    edtCodMun->setReadOnly(true);
    edtCodMun->setMaximumWidth(80);
    cbUF = new QComboBox(this);
    for (const char* uf : kUFsRapido)
        cbUF->addItem(QLatin1String(uf));
    edtCelular = new QLineEdit(this);
    edtCelular->setInputMask("(00)0 0000-0000;_");
    edtCodigo = new QLineEdit(this);
    edtCodigo->setReadOnly(true);
    edtCodigo->setFocusPolicy(Qt::NoFocus);
    edtEndereco = caixaRapida(this, 50, "edtEndereco");
    edtEndereco->setFocusPolicy(Qt::ClickFocus); // reached after a CEP lookup or by click
    auto* cep = new QHBoxLayout;
    cep->addWidget(edtCep);
    cep->addWidget(btnCep);
    auto* cidade = new QHBoxLayout;
    cidade->addWidget(cbCidade, 1);
    cidade->addWidget(edtCodMun);
    f->addRow(QStringLiteral("Nome"), edtNome);
    f->addRow(QStringLiteral("Apelido"), edtApelido);
    f->addRow(QStringLiteral("F2 | CEP"), cep);
    f->addRow(QStringLiteral("Número"), edtNumero);
    f->addRow(QStringLiteral("Bairro"), edtBairro);
    f->addRow(QStringLiteral("Complemento"), edtComplemento);
    f->addRow(QStringLiteral("Cidade"), cidade);
    f->addRow(QStringLiteral("UF"), cbUF);
    f->addRow(QStringLiteral("Celular"), edtCelular);
    f->addRow(QStringLiteral("Código"), edtCodigo);
    f->addRow(QStringLiteral("Endereço"), edtEndereco);
    btnSalvar = new QPushButton(QStringLiteral("F5 | Salvar"), this);
    btnSair = new QPushButton(QStringLiteral("ESC | Sair"), this);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnSalvar);
    botoes->addWidget(btnSair);
    f->addRow(botoes);
    connect(btnCep, &QPushButton::clicked, this, [this] { BuscaCep(); });
    connect(btnSalvar, &QPushButton::clicked, this, [this] { Salvar(); });
    connect(btnSair, &QPushButton::clicked, this, [this] { Sair(); });
    for (QWidget* w :
         {static_cast<QWidget*>(edtNome), static_cast<QWidget*>(edtApelido), static_cast<QWidget*>(edtCep),
          static_cast<QWidget*>(edtNumero), static_cast<QWidget*>(edtBairro),
          static_cast<QWidget*>(edtComplemento), static_cast<QWidget*>(cbCidade), static_cast<QWidget*>(cbUF),
          static_cast<QWidget*>(edtCelular), static_cast<QWidget*>(edtEndereco)})
        w->installEventFilter(this);

    // Cities: description and state, keyed by code.
    data::TQuery& cidades = Dados->qryCidade;
    try {
        cidades.Close();
        cidades.Open();
        for (cidades.First(); !cidades.Eof(); cidades.Next())
            cbCidade->addItem(cidades.FieldByName("DESCRICAO").AsString() + " - " +
                                  cidades.FieldByName("UF").AsString(),
                              cidades.FieldByName("CODIGO").AsInteger());
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    pessoa_ = TServicoCadastroRapido(contexto_.Sessao()).Abre(codigo);
    mostra();
}

TfrmCadPessoaRapido::~TfrmCadPessoaRapido() = default;

core::TDMRotinas& TfrmCadPessoaRapido::rotinas() {
    if (core::DMRotinas) return *core::DMRotinas;
    if (!rotinasProprias_) rotinasProprias_ = std::make_unique<core::TDMRotinas>(contexto_.Instalacao());
    return *rotinasProprias_;
}

void TfrmCadPessoaRapido::mostra() {
    edtNome->setText(pessoa_.Razao);
    edtApelido->setText(pessoa_.Fantasia);
    edtCep->setText(pessoa_.Cep);
    edtNumero->setText(pessoa_.Numero);
    edtBairro->setText(pessoa_.Bairro);
    edtComplemento->setText(pessoa_.Complemento);
    cbCidade->setCurrentIndex(cbCidade->findData(pessoa_.Codmun));
    edtCodMun->setText(QString::number(pessoa_.Codmun));
    cbUF->setCurrentIndex(cbUF->findText(pessoa_.Uf));
    edtCelular->setText(pessoa_.Celular);
    edtCodigo->setText(QString::number(pessoa_.Codigo));
    edtEndereco->setText(pessoa_.Endereco);
}

void TfrmCadPessoaRapido::lista(TPessoaRapida& p) const {
    p.Razao = edtNome->text();
    p.Fantasia = edtApelido->text();
    p.Cep = edtCep->text();
    p.Numero = edtNumero->text();
    p.Bairro = edtBairro->text();
    p.Complemento = edtComplemento->text();
    p.Uf = cbUF->currentIndex() >= 0 ? cbUF->currentText() : QString();
    p.Celular = RemoveMascara(edtCelular->text());
    p.Endereco = edtEndereco->text();
}

void TfrmCadPessoaRapido::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) edtNome->setFocus();
}

void TfrmCadPessoaRapido::cidadeEscolhida() {
    if (cbCidade->currentIndex() < 0) return;
    pessoa_.Codmun = cbCidade->currentData().toInt();
    // The description without the state shown beside it.
    const QString texto = cbCidade->currentText();
    pessoa_.Municipio = texto.left(texto.lastIndexOf(" - "));
    edtCodMun->setText(QString::number(pessoa_.Codmun));
}

void TfrmCadPessoaRapido::BuscaCep() {
    lista(pessoa_);
    std::vector<core::TEnderecoCEP> enderecos;
    try {
        enderecos = rotinas().BuscaCEP(edtCep->text(), &Dados->Conexao);
    } catch (const std::exception& e) {
        edtEndereco->setFocus();
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    edtEndereco->setFocus();
    if (enderecos.empty()) {
        ui::ShowMessage(QStringLiteral("Nenhum Endereço encontrado"));
        return;
    }
    const core::TEnderecoCEP& e = enderecos.front();
    TServicoCadastroRapido(contexto_.Sessao())
        .PreencheEndereco(pessoa_, {e.Tipo_Logradouro, e.Logradouro, e.Bairro, e.Complemento, e.Municipio,
                                    e.UF, e.IBGE_Municipio});
    mostra();
}

void TfrmCadPessoaRapido::Salvar() {
    edtNome->setFocus();
    lista(pessoa_);
    TServicoCadastroRapido servico(contexto_.Sessao());
    try {
        if (servico.NomeDuplicado(edtNome->text(), edtCodigo->text().toInt()) &&
            !ui::AskYesNo(QStringLiteral("Já existe pessoa cadastrada com este NOME!\r\nDeseja Continuar?"),
                          QStringLiteral("Confirmação")))
            return;
        if (const auto falta = TServicoCadastroRapido::Faltando(pessoa_)) {
            ui::ShowMessage(falta->Mensagem);
            const QHash<QString, QWidget*> caixas{
                {"RAZAO", edtNome},    {"ENDERECO", edtEndereco}, {"NUMERO", edtNumero},
                {"BAIRRO", edtBairro}, {"MUNICIPIO", edtCodMun},  {"CEP", edtCep},
                {"UF", cbUF}};
            if (QWidget* w = caixas.value(falta->Coluna)) w->setFocus();
            return;
        }
        CodigoGravado = servico.Grava(pessoa_);
    } catch (const Exception& e) {
        ui::ShowError(e.Message()); // the record stays and the form stays open
        return;
    }
    pessoa_.Codigo = CodigoGravado;
    pessoa_.Novo = false;
    accept();
}

void TfrmCadPessoaRapido::Sair() {
    reject();
}

void TfrmCadPessoaRapido::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_F5:
        Salvar();
        return;
    case Qt::Key_Escape:
        if (ui::AskYesNo(QStringLiteral("Tem Certeza de que deseja sair da tela?"),
                         QStringLiteral("Confirmação")))
            Sair();
        return;
    case Qt::Key_F2:
        if (focusWidget() == edtCep) BuscaCep();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

bool TfrmCadPessoaRapido::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusOut) {
        if (o == edtApelido && edtApelido->text().trimmed().isEmpty()) edtApelido->setText(edtNome->text());
        if (o == cbCidade) cidadeEscolhida();
    }
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (o == cbCidade) cidadeEscolhida(); // Enter takes the choice first
            focusNextChild();
            return true;
        }
        if (k->key() == Qt::Key_F2 && o == edtCep) {
            BuscaCep();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

} // namespace qelt::pos

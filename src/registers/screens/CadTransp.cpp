/*
 * Edits one carrier and its drivers in a dialog over the shared queries qryTransp and qryMotorista
 * of Dados. The caller puts qryTransp on a row, for a new one through NovaTransportadora; FormShow
 * then loads the drivers and carrega copies the row to the controls. The controls are not bound to
 * the fields, so grava must copy them back before anything reads or saves the row. The CNPJ and
 * CEP searches do just that: grava, change the row, then carrega. Driver edits are posted by the
 * grid's own model, apart from Salvar.
 */
#include "registers/screens/CadTransp.h"

#include "dados/DMRotinas.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "fiscal/core/documentos/Validador.h"
#include "platform/brasil/Documentos.h"
#include "platform/brasil/Texto.h"
#include "platform/brasil/UF.h"
#include "platform/data/DataSetModel.h"
#include "platform/ui/Dialogs.h"
#include "registers/ServicoTransportadora.h"
#include "registers/screens/Protegido.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace qelt::registers {

using core::Dados;

namespace {

// These texts are both the items of cbPessoa and the values stored in PESSOA. carrega finds the
// item by text, and the mask and the CNPJ search compare with kJuridica, so a changed spelling
// would no longer match the rows already stored.
const QString kFisica = QStringLiteral("FÍSICA");
const QString kJuridica = QStringLiteral("JURÍDICA");

// The drivers' grid: name and CPF typed in place, each change posted at once.
class TModeloMotoristas : public data::TDataSetModel {
public:
    using data::TDataSetModel::TDataSetModel;
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        const QString campo = FieldOfColumn(i.column()).FieldName();
        const bool editavel = campo == "NOME" || campo == "CPF";
        return data::TDataSetModel::flags(i) | (editavel ? Qt::ItemIsEditable : Qt::NoItemFlags);
    }
    // Writes one cell straight to the data set: moves to the row, edits, sets the field and posts.
    // A CPF keeps only its digits, at most 11, so 111.222.333-44 would be stored as 11122233344 if
    // it passed the check; a name is stored in upper case.
    bool setData(const QModelIndex& i, const QVariant& v, int role) override {
        if (role != Qt::EditRole || !i.isValid()) return false;
        data::TDataSet& ds = FieldOfColumn(i.column()).DataSet();
        const QString campo = FieldOfColumn(i.column()).FieldName();
        // A CPF text without any digit skips the check and is stored empty, which lets the user
        // clear the cell.
        if (campo == "CPF" && !br::SomenteDigitos(v.toString()).isEmpty()) {
            // a wrong CPF is refused before it reaches the row
            const QString erro = br::ValidarDocCPF(br::SomenteDigitos(v.toString()));
            if (!erro.isEmpty()) {
                ui::ShowMessage(erro);
                return false;
            }
        }
        // Model rows count from 0 and record numbers from 1. The move comes before Edit, as the
        // data set may stand on another driver.
        ds.SetRecNo(i.row() + 1);
        ds.Edit();
        ds.FieldByName(campo).SetAsString(campo == "CPF" ? br::SomenteDigitos(v.toString()).left(11)
                                                         : v.toString().toUpper());
        ds.Post();
        return true;
    }
};

} // namespace

TfrmCadTransp::TfrmCadTransp(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto) {
    setObjectName("frmCadTransp");
    setWindowTitle(QStringLiteral("Cadastro de Transportadora / Motorista"));

    const auto edit = [this](const char* nome, int tamanho) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        if (tamanho) e->setMaxLength(tamanho);
        // textEdited fires for the user's typing only, so the setText inside does not call this
        // again. setText sends the cursor to the end, hence the saved position. Fields with an
        // input mask are left alone.
        connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            if (!e->inputMask().isEmpty()) return;
            const int pos = e->cursorPosition();
            e->setText(t.toUpper()); // texts are typed in upper case
            e->setCursorPosition(pos);
        });
        return e;
    };
    edtCodigo = edit("edtCodigo", 0);
    edtCodigo->setReadOnly(true);
    cbPessoa = new QComboBox(this);
    cbPessoa->setObjectName("cbPessoa");
    cbPessoa->addItems({kFisica, kJuridica});
    edtCNPJ = edit("edtCNPJ", 0);
    edtIE = edit("edtIE", 20);
    edtNome = edit("edtNome", 50);
    edtApelido = edit("edtApelido", 40);
    edtCEP = edit("edtCEP", 0);
    // The mask is for display only: 12345678 shows as 12.345-678, and grava strips it back to the
    // eight digits.
    edtCEP->setInputMask("99.999-999");
    edtEndereco = edit("edtEndereco", 50);
    edtNumero = edit("edtNumero", 10);
    edtBairro = edit("edtBairro", 35);
    edtCodCidade = edit("edtCodCidade", 7);
    cbCidade = new QComboBox(this);
    cbCidade->setObjectName("cbCidade");
    cbUF = new QComboBox(this);
    cbUF->setObjectName("cbUF");
    cbUF->addItem(QString());
    cbUF->addItems(br::SiglasUF());

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Código"), edtCodigo);
    form->addRow("Pessoa", cbPessoa);
    btnPesquisarCNPJ = new QPushButton("Pesquisar CNPJ", this);
    btnPesquisarCNPJ->setObjectName("btnPesquisarCNPJ");
    auto* documento = new QHBoxLayout;
    documento->addWidget(edtCNPJ, 1);
    documento->addWidget(btnPesquisarCNPJ);
    form->addRow("F2 | CPF/CNPJ", documento);
    form->addRow("RG/IE", edtIE);
    form->addRow(QString::fromUtf8("Nome/Razão"), edtNome);
    form->addRow("Apelido", edtApelido);
    btnPesquisarCEP = new QPushButton("Pesquisar CEP", this);
    btnPesquisarCEP->setObjectName("btnPesquisarCEP");
    auto* cep = new QHBoxLayout;
    cep->addWidget(edtCEP, 1);
    cep->addWidget(btnPesquisarCEP);
    form->addRow("F2 | CEP", cep);
    form->addRow(QStringLiteral("Endereço"), edtEndereco);
    form->addRow(QStringLiteral("Número"), edtNumero);
    form->addRow("Bairro", edtBairro);
    auto* cidade = new QHBoxLayout;
    cidade->addWidget(edtCodCidade);
    cidade->addWidget(cbCidade, 1);
    form->addRow("Cidade", cidade);
    form->addRow("UF", cbUF);

    auto* grupo = new QGroupBox("Motoristas", this);
    grdMotoristas = new QTableView(grupo);
    grdMotoristas->setObjectName("grdMotoristas");
    btnIncluirMotorista = new QPushButton(QStringLiteral("Incluir Motorista"), grupo);
    btnIncluirMotorista->setObjectName("btnIncluirMotorista");
    auto* layGrupo = new QVBoxLayout(grupo);
    layGrupo->addWidget(grdMotoristas);
    layGrupo->addWidget(btnIncluirMotorista);

    btnSalvar = new QPushButton("F5 | Salvar", this);
    btnSalvar->setObjectName("btnSalvar");
    btnSair = new QPushButton("ESC | Sair", this);
    btnSair->setObjectName("btnSair");
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnSalvar);
    botoes->addWidget(btnSair);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addWidget(grupo, 1);
    lay->addLayout(botoes);

    // Without this a button could become the dialog's default and answer Enter, which eventFilter
    // uses to move to the next field.
    for (QPushButton* b : {btnPesquisarCNPJ, btnPesquisarCEP, btnIncluirMotorista, btnSalvar, btnSair})
        b->setAutoDefault(false);
    connect(btnPesquisarCNPJ, &QPushButton::clicked, this,
            [this] { Protegido([this] { PesquisarCNPJ(); }); });
    connect(btnPesquisarCEP, &QPushButton::clicked, this, [this] { Protegido([this] { PesquisarCEP(); }); });
    connect(btnSalvar, &QPushButton::clicked, this, [this] { Protegido([this] { Salvar(); }); });
    connect(btnSair, &QPushButton::clicked, this, [this] { Protegido([this] { Sair(); }); });
    connect(btnIncluirMotorista, &QPushButton::clicked, this,
            [this] { Protegido([this] { IncluirMotorista(); }); });
    // A change of person type swaps the document mask at once, keeping what was typed.
    connect(cbPessoa, &QComboBox::currentIndexChanged, this, [this] { mascaraDocumento(); });
    connect(edtApelido, &QLineEdit::editingFinished, this, [this] { apelidoExit(); });
    // activated comes from a choice by the user, not from setCurrentIndex, so loading a row in
    // carrega does not overwrite the code and the state through here. The state sits in the role
    // after Qt::UserRole, where FormShow puts it.
    connect(cbCidade, &QComboBox::activated, this, [this](int i) {
        edtCodCidade->setText(cbCidade->itemData(i).toString());
        cbUF->setCurrentText(cbCidade->itemData(i, Qt::UserRole + 1).toString());
    });
    connect(edtCodCidade, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int i = cbCidade->findData(t.trimmed().toInt());
        if (i >= 0) cbCidade->setCurrentIndex(i);
    });
    motoristas_ = std::make_unique<TModeloMotoristas>(Dados->qryMotorista);
    grdMotoristas->setModel(motoristas_.get());
}

TfrmCadTransp::~TfrmCadTransp() {
    // The model is a member and is destroyed before the grid, which the QWidget base deletes as a
    // child. Detaching it first keeps the view from holding a model that is gone.
    grdMotoristas->setModel(nullptr);
}

// Uses the application's shared routines when they exist; otherwise creates a private set on first
// use and keeps it for the life of the dialog.
core::TDMRotinas& TfrmCadTransp::rotinas() {
    if (core::DMRotinas) return *core::DMRotinas;
    if (!rotinasProprias_) rotinasProprias_ = std::make_unique<core::TDMRotinas>(contexto_.Instalacao());
    return *rotinasProprias_;
}

bool TfrmCadTransp::editando() const {
    const data::TDataSetState s = Dados->qryTransp.State();
    return s == data::TDataSetState::dsInsert || s == data::TDataSetState::dsEdit;
}

// Appends a row and leaves it in insert state, unposted, so that Salvar can post it or Sair cancel
// it. State and city start as those of the company; without an open, non-empty company row they
// are null.
void TfrmCadTransp::NovaTransportadora(data::TQuery& transp) {
    const data::TQuery& e = Dados->qryEmpresa;
    const bool empresa = e.Active() && !e.IsEmpty();
    transp.Append();
    transp.FieldByName("CODIGO").SetAsInteger(Dados->Numerador("TRANSPORTADORA", "CODIGO", "N", "", ""));
    transp.FieldByName("ATIVO").SetAsString("S");
    transp.FieldByName("EMPRESA").SetAsInteger(Dados->EmpresaAtual());
    transp.FieldByName("UF").SetValue(empresa ? e.FieldByName("UF").Value() : QVariant());
    transp.FieldByName("COD_CIDADE").SetValue(empresa ? e.FieldByName("ID_CIDADE").Value() : QVariant());
    transp.FieldByName("CIDADE").SetValue(empresa ? e.FieldByName("CIDADE").Value() : QVariant());
}

void TfrmCadTransp::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // the keys are previewed by the form: also those that reach the form itself, as they do
    // when a question box closes and gives the focus back to no edit in particular
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    // A spontaneous show comes from the window system, such as restoring a minimized window.
    // Reloading then would overwrite what the user has typed with the values of the row.
    if (!e->spontaneous()) Protegido([this] { FormShow(); });
}

void TfrmCadTransp::FormShow() {
    // The cities must be in the list before carrega runs at the end, because it selects the
    // carrier's city by its code.
    const QVector<TCidadeTransp> cidades = TServicoTransportadora(contexto_.Sessao()).Cidades();
    cbCidade->clear();
    for (const TCidadeTransp& c : cidades) {
        cbCidade->addItem(c.Descricao + " - " + c.UF, c.Codigo);
        cbCidade->setItemData(cbCidade->count() - 1, c.UF, Qt::UserRole + 1);
    }
    data::TQuery& m = Dados->qryMotorista;
    // The query is closed and reopened so that the new parameter takes effect and the grid holds
    // the drivers of the current carrier.
    m.Close();
    m.ParamByName("FK_TRANSPORTADORA").SetAsInteger(Dados->qryTransp.FieldByName("CODIGO").AsInteger());
    m.Open();
    for (int c = 0; c < motoristas_->columnCount(); ++c) {
        data::TField& f = motoristas_->FieldOfColumn(c);
        grdMotoristas->setColumnHidden(c, f.FieldName() != "NOME" && f.FieldName() != "CPF");
        if (f.FieldName() == "NOME") f.DisplayLabel = "Nome";
        if (f.FieldName() == "CPF") f.DisplayLabel = "CPF";
    }
    carrega();
}

// Copies the row to the controls, replacing whatever they hold. A caller that wants to keep typed
// text must run grava first.
void TfrmCadTransp::carrega() {
    const data::TQuery& t = Dados->qryTransp;
    const auto texto = [&t](const char* c) { return t.FieldByName(QLatin1String(c)).AsString(); };
    edtCodigo->setText(texto("CODIGO"));
    cbPessoa->setCurrentIndex(cbPessoa->findText(texto("PESSOA")));
    // The mask has to fit the person type before the document is set. The explicit call is needed
    // because the combo signals only when its index changes, which it does not if the type is the
    // same as before.
    mascaraDocumento();
    edtCNPJ->setText(texto("CNPJ"));
    edtIE->setText(texto("IE"));
    edtNome->setText(texto("NOME"));
    edtApelido->setText(texto("APELIDO"));
    edtCEP->setText(texto("CEP"));
    edtEndereco->setText(texto("ENDERECO"));
    edtNumero->setText(texto("NUMERO"));
    edtBairro->setText(texto("BAIRRO"));
    edtCodCidade->setText(texto("COD_CIDADE"));
    cbCidade->setCurrentIndex(cbCidade->findData(t.FieldByName("COD_CIDADE").AsInteger()));
    cbUF->setCurrentText(texto("UF"));
}

// Copies the controls into the row, which must already be in insert or edit state; it neither
// checks nor posts. The document keeps its punctuation while the CEP is stored as digits only. A
// city code that is not a number clears the field instead of storing 0.
void TfrmCadTransp::grava() {
    data::TQuery& t = Dados->qryTransp;
    const auto poe = [&t](const char* c, const QString& v) {
        t.FieldByName(QLatin1String(c)).SetAsString(v);
    };
    if (cbPessoa->currentIndex() >= 0)
        poe("PESSOA", cbPessoa->currentText());
    else
        t.FieldByName("PESSOA").Clear();
    // a document with no digit typed is no document
    poe("CNPJ", br::SomenteDigitos(edtCNPJ->text()).isEmpty() ? QString() : edtCNPJ->text());
    poe("IE", edtIE->text());
    poe("NOME", edtNome->text());
    poe("APELIDO", edtApelido->text());
    poe("CEP", br::SomenteDigitos(edtCEP->text()));
    poe("ENDERECO", edtEndereco->text());
    poe("NUMERO", edtNumero->text());
    poe("BAIRRO", edtBairro->text());
    bool ok = false;
    const int cidade = edtCodCidade->text().trimmed().toInt(&ok);
    if (ok)
        t.FieldByName("COD_CIDADE").SetAsInteger(cidade);
    else
        t.FieldByName("COD_CIDADE").Clear();
    poe("UF", cbUF->currentText());
}

// The text is read before the mask changes and set again afterwards, so that it is laid out anew
// under the new mask. Any type other than kJuridica, including no selection, gets the CPF mask.
void TfrmCadTransp::mascaraDocumento() {
    const QString texto = edtCNPJ->text();
    edtCNPJ->setInputMask(cbPessoa->currentText() == kJuridica ? "99.999.999/9999-99" : "999.999.999-99");
    edtCNPJ->setText(texto);
}

void TfrmCadTransp::apelidoExit() {
    if (edtApelido->text().trimmed().isEmpty()) edtApelido->setText(edtNome->text());
}

// With no edit pending there is nothing to write and the dialog simply closes as accepted. If the
// checks fail or Gravar throws, accept is not reached and the dialog stays open with the typed
// data.
void TfrmCadTransp::Salvar() {
    data::TQuery& t = Dados->qryTransp;
    if (t.State() != data::TDataSetState::dsInsert && t.State() != data::TDataSetState::dsEdit) {
        accept();
        return;
    }
    if (!preparaGravacao()) return;
    TServicoTransportadora(contexto_.Sessao()).Gravar(t);
    accept();
}

// Shared by Salvar and IncluirMotorista: brings the screen into the row and checks it, without
// posting. On a missing field it shows the message, focuses the matching control and returns
// false; the row then still holds the copied values and stays in edit.
bool TfrmCadTransp::preparaGravacao() {
    data::TQuery& t = Dados->qryTransp;
    grava();
    if (const std::optional<core::TCampoFaltando> falta = TServicoTransportadora::Conferir(t)) {
        const std::pair<const char*, QWidget*> focos[] = {
            {"PESSOA", cbPessoa},  {"CNPJ", edtCNPJ},        {"NOME", edtNome}, {"ENDERECO", edtEndereco},
            {"BAIRRO", edtBairro}, {"CIDADE", edtCodCidade}, {"UF", cbUF}};
        ui::ShowMessage(falta->Mensagem);
        for (const auto& [coluna, foco] : focos)
            if (falta->Coluna == QLatin1String(coluna)) foco->setFocus();
        return false;
    }
    if (cbCidade->currentIndex() >= 0) {
        // the city's name as the list has it, without its state
        const QString nome = cbCidade->currentText();
        // The cut is at the last separator, so a name that contains one survives: "A - B - SP"
        // gives "A - B".
        t.FieldByName("CIDADE").SetAsString(nome.left(nome.lastIndexOf(" - ")));
    }
    return true;
}

// Leaves without asking, as the button does. It calls the base reject on purpose: this class's own
// reject would ask the question and come back here.
void TfrmCadTransp::Sair() {
    Dados->qryTransp.Cancel();
    QDialog::reject();
}

// QDialog also routes the window's close button here, so that way out and Esc both ask first. On
// "no" nothing happens and the dialog stays open.
void TfrmCadTransp::reject() {
    if (ui::AskYesNo(QStringLiteral("Tem Certeza de que deseja sair do cadastro de transportadoras?"),
                     QStringLiteral("Confirmação")))
        Sair();
}

void TfrmCadTransp::IncluirMotorista() {
    // the carrier row is posted first (data module), with what the screen holds, once it
    // passes the checks of a save: nothing is written otherwise
    data::TQuery& t = Dados->qryTransp;
    if ((t.State() == data::TDataSetState::dsInsert || t.State() == data::TDataSetState::dsEdit) &&
        !preparaGravacao())
        return;
    data::TQuery& m = Dados->qryMotorista;
    // The blank driver is posted at once, so the grid has a real row in which the name and the CPF
    // can be typed.
    m.Append();
    m.Post();
    // the screen goes on editing the carrier it posted
    if (t.State() == data::TDataSetState::dsBrowse) t.Edit();
    // RecNo counts from 1 and model rows from 0, hence the minus one; the new driver becomes the
    // current row.
    grdMotoristas->setCurrentIndex(motoristas_->index(m.RecNo() - 1, 0));
}

// Handles the dialog's keys before the focused widget sees them. Returning true consumes the key,
// so it does not travel on to the parent, where this same filter would meet it again. F2 counts
// only in the document and CEP edits, and Enter moves on except in the grid and on buttons.
bool TfrmCadTransp::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    bool tratada = false;
    // A false result from Protegido also marks the key as handled. That covers the branches that
    // set the flag only after their call, which an exception would skip.
    tratada |= !Protegido([&] {
        if (k->key() == Qt::Key_F2 && (o == edtCNPJ || o == edtCEP)) {
            tratada = true;
            if (o == edtCNPJ)
                PesquisarCNPJ();
            else
                PesquisarCEP();
        } else if (k->key() == Qt::Key_F5) {
            Salvar();
            tratada = true;
        } else if (k->key() == Qt::Key_Escape) {
            reject();
            tratada = true;
        } else if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && o != grdMotoristas &&
                   !qobject_cast<QPushButton*>(o)) {
            focusNextChild();
            tratada = true;
        }
    });
    return tratada || QDialog::eventFilter(o, e);
}

namespace {

// Nothing came back (a CNPJ the service does not know, or no answer at all): its box has
// been shown, and an empty record must not wipe what the user typed.
bool Vazia(const core::TPessoa& p) {
    for (const QString* s : {&p.razao, &p.fantasia, &p.logradouro, &p.numero, &p.bairro, &p.municipio, &p.uf,
                             &p.cep, &p.email, &p.complemento, &p.telefone, &p.cnae})
        if (!s->isEmpty()) return false;
    return true;
}

} // namespace

// Searches only for a row being edited and of type kJuridica, and checks the number before calling
// the service. The typed data goes into the row first, so the final carrega brings back the fields
// the service does not fill, such as the nickname and the IE.
void TfrmCadTransp::PesquisarCNPJ() {
    if (!editando()) return;
    grava();
    data::TQuery& t = Dados->qryTransp;
    if (t.FieldByName("PESSOA").AsString() == kJuridica) {
        QString numero = t.FieldByName("CNPJ").AsString();
        numero.remove('.').remove('/').remove('-');
        const QString erro = fiscal::ValidarDocCNPJ(numero);
        if (!erro.isEmpty()) throw Exception(erro);
    } else {
        ui::ShowMessage(QStringLiteral("Não é possivel buscar informações de pessoas físicas!"));
        return;
    }
    try {
        core::TDMRotinas& r = rotinas();
        // The record is shared between searches; clearing it keeps an earlier company's data from
        // passing for this answer.
        r.Pessoa.Clear();
        r.BuscaCNPJ(br::SomenteDigitos(edtCNPJ->text()));
        const core::TPessoa& p = r.Pessoa;
        if (Vazia(p)) return;
        const auto poe = [&t](const char* c, const QString& v) {
            t.FieldByName(QLatin1String(c)).SetAsString(v.toUpper());
        };
        poe("NOME", p.razao);
        poe("ENDERECO", p.logradouro);
        poe("NUMERO", p.numero);
        poe("BAIRRO", p.bairro);
        poe("CIDADE", p.municipio);
        poe("UF", p.uf);
        poe("CEP", QString(p.cep).remove('.').remove('-').remove('/'));
        // The lookup reads CIDADE and UF from the row, so both must be set before this line.
        t.FieldByName("COD_CIDADE")
            .SetAsInteger(core::BuscaCodigoIbge(Dados->Conexao, t.FieldByName("CIDADE").AsString(),
                                                t.FieldByName("UF").AsString()));
    } catch (const Exception&) {
        // A failure may come after some fields were set, so the screen is reloaded to show what
        // the row now holds. An Exception passes on unchanged; the next handler wraps other
        // standard exceptions in one, with the original nested inside.
        carrega();
        throw;
    } catch (const std::exception& e) {
        carrega();
        std::throw_with_nested(Exception({}, {}, e));
    }
    carrega();
}

// Fills street, district, city and state from the first address found; the house number stays as
// typed. When nothing is found the screen is left untouched, though grava has already copied it
// into the row.
void TfrmCadTransp::PesquisarCEP() {
    if (!editando()) return;
    grava();
    const std::optional<core::TEnderecoCEP> achado = rotinas().PrimeiroEnderecoCEP(edtCEP->text());
    if (!achado) return;
    const core::TEnderecoCEP& e = *achado;
    data::TQuery& t = Dados->qryTransp;
    // The street type and name are joined into one field: "Rua" and "das Flores" become "RUA DAS
    // FLORES".
    t.FieldByName("ENDERECO").SetAsString((e.Tipo_Logradouro + " " + e.Logradouro).toUpper());
    t.FieldByName("BAIRRO").SetAsString(e.Bairro.toUpper());
    t.FieldByName("CIDADE").SetAsString(e.Municipio.toUpper());
    t.FieldByName("UF").SetAsString(e.UF.toUpper());
    // the city table's code wins over the service's, and 0 says it has none
    t.FieldByName("COD_CIDADE")
        .SetAsInteger(core::BuscaCodigoIbge(Dados->Conexao, t.FieldByName("CIDADE").AsString(),
                                            t.FieldByName("UF").AsString()));
    carrega();
}

} // namespace qelt::registers

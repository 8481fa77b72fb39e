// Payment forms: what kind of money each form is, where its money goes, its instalments
// and card fees, its shortcut and its PIX key. Below the common fields one settings page
// shows for the chosen kind.
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/ui/Dialogs.h"
#include "registers/ServicoFormaPagamento.h"
#include "registers/screens/Registros.h"
#include "registers/screens/TelaCadastro.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qelt::registers {

namespace {

// Brazilian number format for showing and reading fees: 1234.5 with two decimals becomes
// "1.234,50", and "2,5" is read as 2.5.
const QLocale kBR(QLocale::Portuguese, QLocale::Brazil);

// The letter is what the TIPO column stores, the text is what the user sees. The letters I, C, E
// and F are also compared in mostraTipo and GravaCampos, so changing one here means changing it
// there.
const std::pair<const char*, const char*> kTipos[] = {
    {"D", "DINHEIRO"},          {"Q", "CHEQUE"},
    {"F", "CRÉDITO LOJA"},      {"X", "DEPÓSITO"},
    {"C", "CARTÃO DE CRÉDITO"}, {"E", "CARTÃO DE DÉBITO"},
    {"B", "BOLETO BANCÁRIO"},   {"R", "VALE REFEIÇÃO"},
    {"O", "VALE COMBUSTIVEL"},  {"P", "VALE PRESENTE"},
    {"V", "CONVÊNIO"},          {"T", "OUTROS"},
    {"A", "CARTÃO TEF"},        {"I", "PAGAMENTO INSTANTÂNEO"},
};
// Letters stored in GERACR. They are a separate set from those of kTipos: X is "Caixa" here but
// "DEPÓSITO" there.
const std::pair<const char*, const char*> kMovimentos[] = {
    {"X", "Caixa"}, {"R", "Contas à Receber"}, {"C", "Ficha Cliente"},
    {"T", "Troca"}, {"D", "Depósito"},         {"N", "Nenhum"},
};
// The position in this array is the number stored in TIPO_CHAVE_PIX, so reordering the entries
// would change the meaning of saved rows.
const char* const kChavesPix[] = {"CPF", "CNPJ", "Telefone", "Email", "Chave Aleatória"};
// Tied to the table's fee columns, which run from TAXA and TAXA2 up to TAXA12. Raising it makes
// the screen ask for columns such as TAXA13.
constexpr int kParcelasMax = 12;

// Gives the fee column for an instalment count. The first has no number: 1 gives TAXA, 2 gives
// TAXA2, 12 gives TAXA12.
QString Taxa(int parcela) {
    return parcela == 1 ? QStringLiteral("TAXA") : QStringLiteral("TAXA%1").arg(parcela);
}

QLineEdit* NovoEdit(const char* nome, QWidget* pai) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

// Null shows as empty text, not as zero. With casas at 0 the value is shown as an integer,
// otherwise in Brazilian format: 2.5 with two places becomes "2,50".
void PoeNumero(QLineEdit* e, const data::TField& f, int casas) {
    e->setText(f.IsNull() ? QString()
               : casas    ? kBR.toString(f.AsFloat(), 'f', casas)
                          : QString::number(f.AsInteger()));
}

// The reverse of PoeNumero for integers. Text that is not a whole number, empty text included,
// sets the field to null.
void LeInteiro(const QLineEdit* e, data::TField& f) {
    bool ok = false;
    const int n = e->text().trimmed().toInt(&ok);
    if (ok)
        f.SetAsInteger(n);
    else
        f.Clear();
}

// Unlike LeInteiro, this clears the field just for empty text. Text that is not a number leaves
// the field's earlier value alone.
void LeDecimal(const QString& texto, data::TField& f) {
    bool ok = false;
    const double n = kBR.toDouble(texto.trimmed(), &ok);
    if (ok)
        f.SetAsFloat(n);
    else if (texto.trimmed().isEmpty())
        f.Clear();
}

// Adds to the generic screen the widgets that the field definitions cannot express. The overrides
// call the base version and handle these extra widgets beside it, so a new widget needs its part
// in criaCampos, CarregaCampos and GravaCampos.
class TfrmFPG : public TTelaCadastro {
public:
    // criaCampos relies on the base constructor having already built pgCadastro, the layouts and
    // the editors returned by Editor(), so it has to come after it.
    TfrmFPG(core::TContextoAplicacao& contexto, registers::TDefinicaoCadastro d, QWidget* parent)
        : TTelaCadastro(contexto, std::move(d), parent) {
        criaCampos();
    }

    QComboBox* cbConta;
    QGroupBox* rgMovimento;
    QButtonGroup movimentos;
    QCheckBox* chkTransmitir;
    QCheckBox* chkUsarAPI;
    QStackedWidget* pnlTipo;
    QWidget *pgPix, *pgCredito, *pgDebito, *pgCrediario;
    QWidget* pnlChavePix;
    QButtonGroup chavesPix;
    QLineEdit *edtChavePix, *edtParcelas, *edtIntervaloC, *edtPrazoC, *edtTaxaD, *edtIntervaloD, *edtPrazoD,
        *edtIntervaloF;
    QTableWidget* grdTaxas;

protected:
    // The account list is read again whenever this runs, and before the base's own work, so that a
    // row loaded from there on can find its account in the combo box.
    void FormShow() override {
        const TListaItens contas = TServicoFormaPagamento(contexto_.Sessao()).Contas();
        cbConta->clear();
        // Index 0 stands for no account. CarregaCampos falls back to it, so it has to stay the
        // first entry.
        cbConta->addItem(QString(), QVariant());
        for (const TItemLista& c : contas)
            cbConta->addItem(c.Descricao, c.Codigo);
        TTelaCadastro::FormShow();
    }

    void MostraLista() override {
        chkUsarAPI->hide();
        pnlChavePix->hide();
        TTelaCadastro::MostraLista();
    }

    void CarregaCampos() override {
        TTelaCadastro::CarregaCampos();
        data::TDataSet& q = Lista();
        // findData gives -1 when the row's account is not in the list. The max turns that into 0,
        // the blank entry.
        cbConta->setCurrentIndex(std::max(0, cbConta->findData(q.FieldByName("FKCONTADESTINO").Value())));
        // The "valor" property set in criaCampos holds the GERACR letter of the button, so the
        // letter, not the caption, is matched.
        for (QAbstractButton* b : movimentos.buttons())
            b->setChecked(b->property("valor").toString() == q.FieldByName("GERACR").AsString());
        chkTransmitir->setChecked(q.FieldByName("TRANSMITIR_AUTO").AsInteger() == 1);
        chkUsarAPI->setChecked(q.FieldByName("USA_API").AsString() == "S");
        // The button ids are the positions in kChavesPix. An id outside 0 to 4 gives a null
        // pointer, and the check then skips it.
        if (QAbstractButton* b = chavesPix.button(q.FieldByName("TIPO_CHAVE_PIX").AsInteger()))
            b->setChecked(true);
        edtChavePix->setText(q.FieldByName("CHAVEPIX").AsString());
        const QSignalBlocker bloqueio(edtParcelas);
        PoeNumero(edtParcelas, q.FieldByName("PARCELAS"), 0);
        // INTERVALO and DIAS are single columns edited on several pages. Filling the editors of
        // all those pages lets the user switch the kind and still find the row's value.
        for (QLineEdit* e : {edtIntervaloC, edtIntervaloD, edtIntervaloF})
            PoeNumero(e, q.FieldByName("INTERVALO"), 0);
        for (QLineEdit* e : {edtPrazoC, edtPrazoD})
            PoeNumero(e, q.FieldByName("DIAS"), 0);
        PoeNumero(edtTaxaD, q.FieldByName("TAXA"), 2);
        for (int p = 1; p <= kParcelasMax; ++p) {
            const data::TField& f = q.FieldByName(Taxa(p));
            grdTaxas->item(0, p - 1)->setText(f.IsNull() ? QString() : kBR.toString(f.AsFloat(), 'f', 2));
        }
        // Both calls are needed here. The combo box signals nothing when the new row has the same
        // kind as the last one, and setText does not emit textEdited, so neither the page nor the
        // fee columns would follow the row by themselves.
        mostraTipo();
        mostraTaxas();
    }

    void GravaCampos() override {
        TTelaCadastro::GravaCampos();
        data::TDataSet& q = Lista();
        q.FieldByName("FKCONTADESTINO").SetValue(cbConta->currentData());
        // With no button checked, GERACR keeps the value it has.
        if (QAbstractButton* b = movimentos.checkedButton())
            q.FieldByName("GERACR").SetValue(b->property("valor"));
        q.FieldByName("TRANSMITIR_AUTO").SetAsInteger(chkTransmitir->isChecked() ? 1 : 0);
        q.FieldByName("USA_API").SetAsString(chkUsarAPI->isChecked() ? "S" : "N");
        if (chavesPix.checkedId() >= 0) q.FieldByName("TIPO_CHAVE_PIX").SetAsInteger(chavesPix.checkedId());
        q.FieldByName("CHAVEPIX").SetAsString(edtChavePix->text());
        // the kind's own page holds the values in force
        const QString tipo = tipoAtual();
        // The choice of page matters because pages share columns. If the credit card page shows an
        // interval of 30 and the store credit page 15, both belong to INTERVALO, and writing every
        // page would let a hidden one win. For a kind not listed here these columns stay
        // untouched.
        if (tipo == "C") {
            LeInteiro(edtParcelas, q.FieldByName("PARCELAS"));
            LeInteiro(edtIntervaloC, q.FieldByName("INTERVALO"));
            LeInteiro(edtPrazoC, q.FieldByName("DIAS"));
            // All twelve cells are written, hidden ones too. Lowering the instalments from 6 to 3
            // hides the last three fees but keeps them in TAXA4 to TAXA6.
            for (int p = 1; p <= kParcelasMax; ++p)
                LeDecimal(grdTaxas->item(0, p - 1)->text(), q.FieldByName(Taxa(p)));
        } else if (tipo == "E") {
            // A debit card has one fee, stored in the same column as the credit card's "A Vista"
            // fee.
            LeDecimal(edtTaxaD->text(), q.FieldByName("TAXA"));
            LeInteiro(edtIntervaloD, q.FieldByName("INTERVALO"));
            LeInteiro(edtPrazoD, q.FieldByName("DIAS"));
        } else if (tipo == "F") {
            LeInteiro(edtIntervaloF, q.FieldByName("INTERVALO"));
        }
    }

    // Checks the row, not the widgets, so it judges the screen's values once GravaCampos has
    // copied them there.
    bool Confere() override {
        data::TDataSet& q = Lista();
        // X is "Caixa" in kMovimentos; the other movements pass without an account.
        if (q.FieldByName("GERACR").AsString() == "X" && q.FieldByName("FKCONTADESTINO").IsNull()) {
            ui::ShowMessage(QStringLiteral("Informe a Conta de Destino!"));
            Editor("TIPO")->setFocus();
            return false;
        }
        if (q.FieldByName("TIPO").AsString().trimmed().isEmpty()) {
            ui::ShowMessage(QStringLiteral("Digite o Tipo de Pagamento!"));
            Editor("TIPO")->setFocus();
            return false;
        }
        return true;
    }

private:
    // The code letter of the chosen kind, taken from the combo box and not from the row, so it
    // follows a change that is not saved yet. With nothing selected it is empty. The cast holds
    // because CriaFPG defines TIPO as TTipoCampo::Opcoes, the type used for combo boxes.
    QString tipoAtual() const {
        auto* cb = static_cast<QComboBox*>(Editor("TIPO"));
        return cb->currentIndex() >= 0 ? cb->currentData().toString() : QString();
    }

    void criaCampos() {
        cbConta = new QComboBox(pgCadastro);
        cbConta->setObjectName("cbConta");
        formCadastro->insertRow(2, QStringLiteral("Conta de Destino"), cbConta);

        rgMovimento = new QGroupBox(QStringLiteral("Tipo de Movimento"), pgCadastro);
        rgMovimento->setObjectName("rgMovimento");
        auto* layMov = new QHBoxLayout(rgMovimento);
        for (const auto& [valor, texto] : kMovimentos) {
            auto* r = new QRadioButton(QString::fromUtf8(texto), rgMovimento);
            r->setObjectName(QStringLiteral("rbMovimento") + QLatin1String(valor));
            r->setProperty("valor", QString::fromLatin1(valor));
            movimentos.addButton(r);
            layMov->addWidget(r);
        }
        // The positions 1, 2 and 3 used in this method put the movement, the parameters and the
        // kind's page below one another. Inserting something between them means renumbering those
        // that follow.
        layCadastro->insertWidget(1, rgMovimento);

        auto* parametros = new QGroupBox(QString::fromUtf8("Parâmetros"), pgCadastro);
        auto* layPar = new QHBoxLayout(parametros);
        // These check boxes were already made by the base from the definition. Adding them to this
        // layout moves them into the group box, while the base still loads and saves them as its
        // own fields.
        for (const char* campo : {"USAVD", "USACR", "ATIVO", "USA_TEF"})
            layPar->addWidget(Editor(campo));
        chkTransmitir = new QCheckBox(QStringLiteral("Transmitir Automático"), parametros);
        chkTransmitir->setObjectName("chkTransmitir");
        layPar->addWidget(chkTransmitir);
        layCadastro->insertWidget(2, parametros);

        pnlTipo = new QStackedWidget(pgCadastro);
        pnlTipo->setObjectName("pnlTipo");
        // Stays hidden until mostraTipo meets a kind that has a page.
        pnlTipo->hide();
        layCadastro->insertWidget(3, pnlTipo);

        // PIX
        pgPix = new QGroupBox(QStringLiteral("Configurações para pagamentos em PIX"));
        auto* layPix = new QVBoxLayout(pgPix);
        chkUsarAPI = new QCheckBox(QStringLiteral("Usar API"), pgPix);
        chkUsarAPI->setObjectName("chkUsarAPI");
        chkUsarAPI->hide();
        layPix->addWidget(chkUsarAPI);
        pnlChavePix = new QWidget(pgPix);
        pnlChavePix->setObjectName("pnlChavePix");
        pnlChavePix->hide();
        auto* layChave = new QVBoxLayout(pnlChavePix);
        auto* rgChave = new QGroupBox(QStringLiteral("Tipo Chave Pix"), pnlChavePix);
        auto* layRg = new QHBoxLayout(rgChave);
        for (int i = 0; i < 5; ++i) {
            auto* r = new QRadioButton(QString::fromUtf8(kChavesPix[i]), rgChave);
            r->setObjectName(QStringLiteral("rbChavePix%1").arg(i));
            // The id is the value saved in TIPO_CHAVE_PIX.
            chavesPix.addButton(r, i);
            layRg->addWidget(r);
        }
        layChave->addWidget(rgChave);
        edtChavePix = NovoEdit("edtChavePix", pnlChavePix);
        edtChavePix->setMaxLength(30);
        auto* formChave = new QFormLayout;
        formChave->addRow(QStringLiteral("Chave Pix"), edtChavePix);
        layChave->addLayout(formChave);
        layPix->addWidget(pnlChavePix);
        // CarregaCampos sets this box too, so the key panel also follows when a row with another
        // USA_API value is loaded.
        connect(chkUsarAPI, &QCheckBox::toggled, this, [this] { mostraChavePix(); });

        // credit card
        pgCredito = new QGroupBox(QStringLiteral("Configurações de cartão de crédito"));
        auto* layC = new QVBoxLayout(pgCredito);
        auto* formC = new QFormLayout;
        edtParcelas = NovoEdit("edtParcelas", pgCredito);
        edtIntervaloC = NovoEdit("edtIntervaloC", pgCredito);
        edtPrazoC = NovoEdit("edtPrazoC", pgCredito);
        formC->addRow(QStringLiteral("Nº Máximo de Parcelas"), edtParcelas);
        formC->addRow(QStringLiteral("Intervalo entre Parcelas"), edtIntervaloC);
        formC->addRow(QStringLiteral("Prazo Cartão"), edtPrazoC);
        layC->addLayout(formC);
        auto* grpTaxas = new QGroupBox(QStringLiteral("Taxas de cartão de crédito"), pgCredito);
        grdTaxas = new QTableWidget(1, kParcelasMax, grpTaxas);
        grdTaxas->setObjectName("grdTaxas");
        // Column 0 is the cash price and column p - 1 is p instalments, so "2x" is column 1 and
        // "12x" is column 11.
        QStringList titulos{QStringLiteral("A Vista")};
        for (int p = 2; p <= kParcelasMax; ++p)
            titulos << QStringLiteral("%1x").arg(p);
        grdTaxas->setHorizontalHeaderLabels(titulos);
        // A new QTableWidget has no items and item() would return null. CarregaCampos and
        // GravaCampos use the items without a check, so all the cells must be filled here.
        for (int p = 0; p < kParcelasMax; ++p)
            grdTaxas->setItem(0, p, new QTableWidgetItem);
        (new QVBoxLayout(grpTaxas))->addWidget(grdTaxas);
        layC->addWidget(grpTaxas);
        // textEdited fires on the user's typing but not on setText. ParcelasChange posts and
        // commits, so with textChanged the mere loading of a row could trigger a save.
        connect(edtParcelas, &QLineEdit::textEdited, this,
                [this] { Protegido([this] { ParcelasChange(); }); });

        // debit card
        pgDebito = new QGroupBox(QStringLiteral("Configurações de cartão de débito"));
        auto* formD = new QFormLayout(pgDebito);
        edtTaxaD = NovoEdit("edtTaxaD", pgDebito);
        edtIntervaloD = NovoEdit("edtIntervaloD", pgDebito);
        edtPrazoD = NovoEdit("edtPrazoD", pgDebito);
        formD->addRow(QStringLiteral("Taxa Cartão"), edtTaxaD);
        formD->addRow(QStringLiteral("Intervalo entre Parcelas"), edtIntervaloD);
        formD->addRow(QStringLiteral("Prazo Cartão"), edtPrazoD);

        // store credit
        pgCrediario = new QGroupBox(QStringLiteral("Configurações de crediário"));
        auto* formF = new QFormLayout(pgCrediario);
        edtIntervaloF = NovoEdit("edtIntervaloF", pgCrediario);
        formF->addRow(QStringLiteral("Intervalo entre Parcelas"), edtIntervaloF);

        // The pages were created without a parent, and the stacked widget takes ownership of them
        // here. They are selected by pointer, so their order does not matter.
        for (QWidget* p : {pgPix, pgCredito, pgDebito, pgCrediario})
            pnlTipo->addWidget(p);
        // Connected last because mostraTipo uses the stacked widget, its pages and the PIX
        // widgets, which must exist by then.
        connect(static_cast<QComboBox*>(Editor("TIPO")), &QComboBox::currentIndexChanged, this,
                [this] { mostraTipo(); });
    }

    // The kind's page; once shown the panel stays with its last page for other kinds.
    void mostraTipo() {
        const QString tipo = tipoAtual();
        QWidget* pagina = tipo == "I"   ? pgPix
                          : tipo == "C" ? pgCredito
                          : tipo == "E" ? pgDebito
                          : tipo == "F" ? pgCrediario
                                        : nullptr;
        if (pagina) {
            pnlTipo->setCurrentWidget(pagina);
            pnlTipo->show();
        }
        // The box has to be hidden explicitly because MostraLista and this method control it apart
        // from its page. The key panel is decided after it, from the same kind.
        chkUsarAPI->setVisible(tipo == "I");
        mostraChavePix();
    }

    // A key is asked for when the kind is PIX and the API is not used.
    void mostraChavePix() { pnlChavePix->setVisible(tipoAtual() == "I" && !chkUsarAPI->isChecked()); }

    // A fee column shows while the instalments reach it (TAXA counts as the first).
    void mostraTaxas() {
        // Text that is not a number counts as 0 and hides every fee column. With 3, the columns
        // for TAXA, TAXA2 and TAXA3 show; from 12 upwards all of them do.
        const int parcelas = edtParcelas->text().trimmed().toInt();
        for (int p = 1; p <= kParcelasMax; ++p)
            grdTaxas->setColumnHidden(p - 1, p > parcelas);
    }

    // Runs on each edit of the instalments, so typing "12" passes through here with 1 and then
    // with 12. The columns are adjusted in any case, the storing applies to a credit card row
    // being edited.
    void ParcelasChange() {
        mostraTaxas();
        if (tipoAtual() != "C" || !Editando()) return;
        // a credit card's instalments are stored at once, before Save
        GravaCampos();
        // GravaCampos has filled the whole row, so this stores the other fields along with the
        // instalments. Post ends the edit mode and the commit covers the shared connection; Edit
        // then reopens the row so that the user can go on typing.
        Lista().Post();
        core::Dados->Conexao.Commit();
        Lista().Edit();
    }
};

} // namespace

QWidget* CriaFPG(core::TContextoAplicacao& contexto, QWidget* parent) {
    TDefinicaoCadastro d;
    d.Forma = "frmFPG";
    d.Titulo = "Formas de Pagamento";
    d.Menu = "MnFormadePagamento";
    d.Consulta = &core::Dados->qryFPG;
    d.Sql = "select * from FORMA_PAGAMENTO /*where*/";
    d.Colunas = {{"CODIGO", QStringLiteral("Código"), TBusca::Igual},
                 {"DESCRICAO", QStringLiteral("Descrição"), TBusca::ComecaCom}};
    // The shortcuts start with an empty pair for none, followed by A to Z. The kinds have no empty
    // entry.
    QList<QPair<QString, QString>> tipos, atalhos{{QString(), QString()}};
    for (const auto& [codigo, texto] : kTipos)
        tipos.append({QString::fromLatin1(codigo), QString::fromUtf8(texto)});
    for (char c = 'A'; c <= 'Z'; ++c)
        atalhos.append({QString(QChar(c)), QString(QChar(c))});
    d.Campos = {
        {"edtCodigo", "CODIGO", QStringLiteral("Código"), TTipoCampo::Codigo},
        {"edtNome", "DESCRICAO", "Nome", TTipoCampo::Texto, QStringLiteral("Digite o Descrição!"), 30},
        {"cbTipo", "TIPO", "Tipo", TTipoCampo::Opcoes, QString(), 0, tipos},
        {"cbAtalho", "ATALHO", "Atalho", TTipoCampo::Opcoes, QString(), 0, atalhos},
        {"chkUsaVD", "USAVD", "Aparece na Venda", TTipoCampo::Ativo},
        {"chkUsaCR", "USACR", QStringLiteral("Aparece no Contas à Receber"), TTipoCampo::Ativo},
        {"chkAtivo", "ATIVO", "Ativo", TTipoCampo::Ativo},
        {"chkUsaTef", "USA_TEF", "Usa TEF", TTipoCampo::Ativo}};
    d.Tabela = "FORMA_PAGAMENTO";
    // These values decide how a new form opens: TIPO C brings up the credit card page, GERACR N
    // selects "Nenhum", which needs no account, and PARCELAS 0 keeps the fee columns hidden until
    // a number is typed.
    d.Padroes = [](data::TDataSet& ds) {
        ds.FieldByName("ATIVO").SetAsString("S");
        for (const char* c : {"GERACR", "GERACH", "ECARTAO", "USAVD", "USACR"})
            ds.FieldByName(QLatin1String(c)).SetAsString("N");
        for (const char* c : {"PARCELAS", "DIAS", "INTERVALO"})
            ds.FieldByName(QLatin1String(c)).SetAsInteger(0);
        ds.FieldByName("TAXA").SetAsFloat(0);
        ds.FieldByName("ENTRADA").SetAsFloat(0);
        ds.FieldByName("TIPO").SetAsString("C");
    };
    d.Localizar = "F6 | Localizar";
    d.BotaoNovo = "Novo";
    d.BotaoAlterar = "Editar";
    d.BotaoGravar = "Salvar";
    d.BotaoCancelar = "Cancelar";
    return new TfrmFPG(contexto, std::move(d), parent);
}

} // namespace qelt::registers

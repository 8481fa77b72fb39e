/*
 * Builds the dialog that edits one company's CBR_CONFIG row and opens it on the stored row or on a
 * new one filled with defaults. The constructor creates the inputs and ties them to columns of
 * qryDefault through Liga, without opening the query. Executa then sets the company, opens the
 * query and, when no row comes back, appends one, which brings novoRegistro into play before the
 * dialog is shown. EscolhePasta works on the same data set while the dialog is open, so typed
 * text, chosen folders and the row have to be kept in step.
 */
#include "finance/cobranca/screens/FrmCBRconfig.h"

#include "collection/BancoFactory.h"
#include "finance/Listas.h"
#include "finance/cobranca/ServicosCobranca.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Tela.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace qelt::finance::cobranca {

namespace {

// "cobBancoDoBrasilSICOOB" -> "Banco Do Brasil SICOOB": the stored value stays the layout's name
QString LegendaCobranca(QString nome) {
    if (nome.startsWith(QLatin1String("cob"))) nome.remove(0, 3);
    // Both alternatives match a position and no characters, so the replacement inserts a space
    // without losing a letter. The first splits before a capital that follows a small letter or
    // digit; the second splits a run of capitals before the one that begins a word, as in
    // "SICOOBBrasil", which becomes "SICOOB Brasil".
    static const QRegularExpression palavra(
        QStringLiteral("(?<=[a-z0-9])(?=[A-Z])|(?<=[A-Z])(?=[A-Z][a-z])"));
    return nome.replace(palavra, QStringLiteral(" "));
}

// The object name is how the widget can be found from outside, and dono owns it. A size of 0 or
// less keeps the line edit's own default limit.
QLineEdit* editConfig(QWidget* dono, const char* nome, int tamanho) {
    auto* e = new QLineEdit(dono);
    e->setObjectName(QString::fromLatin1(nome));
    if (tamanho > 0) e->setMaxLength(tamanho);
    return e;
}

} // namespace

// The base receives the address of qryDefault before that member is constructed, so the base
// constructor may keep the pointer but must not use the data set yet.
TfrmCBRconfig::TfrmCBRconfig(const core::TSessao& sessao, const QString& pastaPrograma, QWidget* parent)
    : TfrmDefaultCadastro(&qryDefault, parent), sessao_(sessao),
      pasta_(pastaPrograma.isEmpty() ? os::ProgramFolder() : pastaPrograma) {
    setObjectName("frmCBRconfig");
    setWindowTitle(QString::fromUtf8("Configurações da Cobrança"));
    FSufixoOperacao = false;
    qryDefault.SetConnection(sessao_.Conexao);
    PreparaConfigCobranca(qryDefault);
    // Has to be assigned before Executa appends a row, or a new company's settings would start
    // without their key and defaults.
    qryDefault.OnNewRecord = [this](data::TDataSet& ds) { novoRegistro(ds); };

    // the folders the defaults point at; one that cannot be made leaves its default empty
    for (const char* sub : {"Boleto", "Boleto/Remessa", "Boleto/Retorno", "Boleto/Backup"})
        QDir(pasta_).mkpath(QString::fromLatin1(sub));

    // the settings scroll inside their tab on a small display; confirm and cancel stay in sight
    auto* conteudo = new QWidget(tabDefault);
    conteudo->setObjectName("pnlConfiguracoes");
    auto* moldura = new QVBoxLayout(tabDefault);
    moldura->setContentsMargins(0, 0, 0, 0);
    moldura->addWidget(ui::Rolavel(conteudo, tabDefault));
    auto* pagina = new QVBoxLayout(conteudo);
    // The groups are created under tabDefault, but adding them to pagina moves them under
    // conteudo, which is what makes them scroll with the rest.
    grpDiretorios = new QGroupBox(QString::fromUtf8("Diretórios"), tabDefault);
    auto* fd = new QFormLayout(grpDiretorios);
    // Makes one folder row: the edit, its "..." button and the link to the column. The two widgets
    // are handed back through the reference parameters, so the members are set by the call itself.
    auto pastaComBotao = [&](const char* nome, const char* botao, const QString& rotulo,
                             const QString& coluna, QLineEdit*& edit, QToolButton*& btn) {
        edit = editConfig(grpDiretorios, nome, 300);
        btn = new QToolButton(grpDiretorios);
        btn->setObjectName(QString::fromLatin1(botao));
        btn->setText(QStringLiteral("..."));
        edit->setProperty("qeltSemMaiusculas", true); // paths keep their case
        // The column name is captured by copy because the click comes long after the constructor's
        // strings are gone.
        connect(btn, &QToolButton::clicked, this,
                [this, coluna] { ExecutaPasso([this, coluna] { EscolhePasta(coluna); }); });
        auto* linha = new QHBoxLayout;
        linha->addWidget(edit);
        linha->addWidget(btn);
        fd->addRow(rotulo, linha);
        Liga(edit, coluna);
    };
    pastaComBotao("edtDirEnvia", "btnDirEnvia", "Remessa", "DIRENVIA", edtDirEnvia, btnDirEnvia);
    pastaComBotao("edtDirRecebe", "btnDirRecebe", "Retorno", "DIRRECEBE", edtDirRecebe, btnDirRecebe);
    pastaComBotao("edtDirRecebeBkp", "btnDirRecebeBkp",
                  QString::fromUtf8("Diretório de backup do recebimento"), "DIRRECEBEBKP", edtDirRecebeBkp,
                  btnDirRecebeBkp);
    // Nine characters agree with the validator's upper bound of 999999999 set at the end of the
    // constructor.
    edtNumeroBoleto = editConfig(grpDiretorios, "edtNumeroBoleto", 9);
    fd->addRow(QString::fromUtf8("Numeração Inicial"), edtNumeroBoleto);
    Liga(edtNumeroBoleto, "NUMERO_BOLETO");
    cbCNAB = new QComboBox(grpDiretorios);
    cbCNAB->setObjectName("cbCNAB");
    // The item data repeats the caption, and the default written by novoRegistro has to equal one
    // of these strings to select an entry.
    for (const char* l : {"CNAB 240", "CNAB 400"})
        cbCNAB->addItem(QString::fromLatin1(l), QString::fromLatin1(l));
    fd->addRow(QStringLiteral("Layout"), cbCNAB);
    Liga(cbCNAB, "CNAB");
    pagina->addWidget(grpDiretorios);

    grpCobranca = new QGroupBox(QString::fromUtf8("Cobrança"), tabDefault);
    auto* fc = new QFormLayout(grpCobranca);
    cbTipoCobranca = new QComboBox(grpCobranca);
    cbTipoCobranca->setObjectName("cbTipoCobranca");
    // Walks the enum's values 0 to 61 in order. A collection type placed after 61 would not be
    // offered until this bound is raised too.
    for (int i = 0; i < 62; ++i) {
        const QString nome =
            collection::TVizeBancoFactory::NomeTipoCobranca(static_cast<collection::TVizeTipoCobranca>(i));
        // The caption is the spaced form and the data the raw name, so changing how
        // LegendaCobranca words a caption leaves the item data alone.
        cbTipoCobranca->addItem(LegendaCobranca(nome), nome);
    }
    fc->addRow(QStringLiteral("Tipo"), cbTipoCobranca);
    Liga(cbTipoCobranca, "TIPOCOBRANCA");
    // Covers the plain case of one edit to a row. The agency and the account are built by hand
    // below because each shares its row with a second edit, linked to a column of its own.
    auto campo = [&](const char* nome, const QString& rotulo, const char* coluna, int tamanho) {
        QLineEdit* e = editConfig(grpCobranca, nome, tamanho);
        fc->addRow(rotulo, e);
        Liga(e, QString::fromLatin1(coluna));
        return e;
    };
    edtCodBanco = campo("edtCodBanco", "Banco", "CODBANCO", 4);
    edtAgencia = editConfig(grpCobranca, "edtAgencia", 5);
    edtAgenciaD = editConfig(grpCobranca, "edtAgenciaD", 10);
    auto* ag = new QHBoxLayout;
    ag->addWidget(edtAgencia);
    ag->addWidget(edtAgenciaD);
    fc->addRow(QString::fromUtf8("Agência"), ag);
    Liga(edtAgencia, "AGENCIA");
    Liga(edtAgenciaD, "AGENCIAD");
    edtConta = editConfig(grpCobranca, "edtConta", 15);
    edtContaDig = editConfig(grpCobranca, "edtContaDig", 1);
    auto* ct = new QHBoxLayout;
    ct->addWidget(edtConta);
    ct->addWidget(edtContaDig);
    fc->addRow(QStringLiteral("Conta"), ct);
    Liga(edtConta, "CONTA");
    Liga(edtContaDig, "CONTADIG");
    edtCodCedente = campo("edtCodCedente", QString::fromUtf8("Código Cedente"), "CODCEDENTE", 20);
    edtConvenio = campo("edtConvenio", "Convenio", "CONVENIO", 15);
    edtEspecieDoc = campo("edtEspecieDoc", QString::fromUtf8("Espécie"), "ESPECIEDOC", 3);
    edtCobMoeda = campo("edtCobMoeda", "Moeda", "COBMOEDA", 10);
    edtCobAceite = campo("edtCobAceite", "Aceite", "COBACEITE", 10);
    edtCarteira = campo("edtCarteira", "Carteira", "CARTEIRA", 15);
    edtModalidade = campo("edtModalidade", "Modalidade", "MODALIDADE", 15);
    edtLocalPagto = campo("edtLocalPagto", "Local de Pagamento", "LOCALPAGTO", 100);
    edtInstrucao1 =
        campo("edtInstrucao1",
              QString::fromUtf8("Instrução 1 (Texto de responsabilidade do beneficiário.)  286 Caracteres"),
              "INSTRUCAO1", 300);
    pagina->addWidget(grpCobranca);

    grpLiquidacao = new QGroupBox(QString::fromUtf8("Liquidação pelo Retorno"), tabDefault);
    auto* fl = new QFormLayout(grpLiquidacao);
    // The accounts and plans are read once, here, so one registered while the dialog is open does
    // not appear until the screen is created again.
    const TServicoListas listas(sessao_);
    const auto lista = [&](const char* nome, const QVector<TItemLista>& itens) {
        auto* c = new QComboBox(grpLiquidacao);
        c->setObjectName(QString::fromLatin1(nome));
        // The blank first entry, with empty data, lets the user choose nothing; dizConta tests for
        // that empty data.
        c->addItem(QString(), QString());
        for (const TItemLista& i : itens)
            c->addItem(i.Texto, QString::number(i.Codigo));
        return c;
    };
    cbContaBoleto = lista("cbContaBoleto", listas.Contas());
    fl->addRow(QString::fromUtf8("Conta Bancária dos Boletos"), cbContaBoleto);
    Liga(cbContaBoleto, "ID_CONTA");
    lblContaRetorno = new QLabel(grpLiquidacao);
    lblContaRetorno->setObjectName("lblContaRetorno");
    lblContaRetorno->setWordWrap(true);
    fl->addRow(QString(), lblContaRetorno);
    const QString caixaGeral = listas.CaixaGeral();
    // Spells out where settlements go: the chosen account, or the general cash when the blank
    // entry is selected, with "não definido" in place of its name if there is none. caixaGeral is
    // copied into the lambda because it runs after the constructor has returned.
    const auto dizConta = [this, caixaGeral] {
        lblContaRetorno->setText(
            cbContaBoleto->currentData().toString().isEmpty()
                ? QStringLiteral("Sem conta escolhida, o retorno liquida os boletos no caixa geral (%1).")
                      .arg(caixaGeral.isEmpty() ? QStringLiteral("não definido") : caixaGeral)
                : QStringLiteral("O retorno liquida os boletos pagos na conta %1.")
                      .arg(cbContaBoleto->currentText()));
    };
    connect(cbContaBoleto, &QComboBox::currentIndexChanged, this, dizConta);
    // The combo already stood on its first entry before the signal was connected, so without this
    // call the label would stay empty until the selection changed.
    dizConta();
    cbPlanoTarifa = lista("cbPlanoTarifa", listas.Planos(QStringLiteral("D")));
    fl->addRow(QString::fromUtf8("Plano de Contas da Tarifa"), cbPlanoTarifa);
    Liga(cbPlanoTarifa, "ID_PLANO_TARIFA");
    // No blank entry here: the fee is either booked as an expense, "N", or taken off the credited
    // value, "S". New rows start with "N".
    cbTarifaLiquida = new QComboBox(grpLiquidacao);
    cbTarifaLiquida->setObjectName("cbTarifaLiquida");
    cbTarifaLiquida->addItem(QString::fromUtf8("Lançar como despesa da conta"), QStringLiteral("N"));
    cbTarifaLiquida->addItem(QString::fromUtf8("Creditar o valor líquido"), QStringLiteral("S"));
    fl->addRow(QString::fromUtf8("Tarifa do Banco"), cbTarifaLiquida);
    Liga(cbTarifaLiquida, "TARIFA_LIQUIDA");
    pagina->addWidget(grpLiquidacao);
    pagina->addStretch();
    // integer columns: a typed letter would be stored as 0
    for (auto [e, maximo] :
         {std::pair<QLineEdit*, int>{edtNumeroBoleto, 999999999}, {edtCodBanco, 999}, {edtAgencia, 32767}})
        e->setValidator(new QIntValidator(0, maximo, e));
    pageDefault->setCurrentIndex(0);
}

// Gives the folder in the platform's notation, or an empty string when it does not exist or is not
// a folder. On Windows, "C:/Loja" with "Boleto/Remessa" becomes "C:\Loja\Boleto\Remessa".
QString TfrmCBRconfig::pastaBoleto(const char* sub) const {
    const QString p = QDir(pasta_).filePath(QString::fromLatin1(sub));
    return QFileInfo(p).isDir() ? QDir::toNativeSeparators(p) : QString();
}

// Runs for a newly appended row through OnNewRecord, so the settings of a company that already has
// a row are not touched by these defaults. ID_EMPRESA comes from the session, as no input on the
// screen supplies it.
void TfrmCBRconfig::novoRegistro(data::TDataSet& ds) {
    ds.FieldByName("ID_EMPRESA").SetValue(sessao_.Empresa);
    for (const auto& [coluna, sub] : {std::pair<const char*, const char*>{"DIRENVIA", "Boleto/Remessa"},
                                      {"DIRRECEBE", "Boleto/Retorno"},
                                      {"DIRRECEBEBKP", "Boleto/Backup"}}) {
        const QString p = pastaBoleto(sub);
        // A folder that could not be made leaves its column unset rather than pointing at a path
        // that does not exist.
        if (!p.isEmpty()) ds.FieldByName(QString::fromLatin1(coluna)).SetAsString(p);
    }
    ds.FieldByName("LOCALPAGTO")
        .SetAsString(QStringLiteral("PAGAR EM QUALQUER BANCO OU NAS CASAS LOTERICAS"));
    ds.FieldByName("CNAB").SetAsString(QStringLiteral("CNAB 240"));
    ds.FieldByName("VLRTARIFABOLETA").SetValue(0);
    ds.FieldByName("TARIFA_LIQUIDA").SetAsString(QStringLiteral("N"));
}

int TfrmCBRconfig::Executa() {
    FOperacao = 0; // "Gravar" posts whatever the data set holds, new row or not
    // Closing first lets the query run again with the company set below, so a second call reads
    // the row afresh.
    qryDefault.Close();
    qryDefault.ParamByName("ID_EMPRESA").SetAsInteger(sessao_.Empresa);
    qryDefault.Open();
    // The company has no settings yet: the append puts the data set on a new row, and the defaults
    // are in place before the dialog appears.
    if (qryDefault.IsEmpty()) qryDefault.Append();
    const int r = ui::ExecModal(*this);
    return r;
}

// The form lives on the stack for the length of the modal loop, and the dialog's result is
// dropped.
void TfrmCBRconfig::showConfig(const core::TSessao& sessao, const QString& pastaPrograma) {
    TfrmCBRconfig f(sessao, pastaPrograma);
    f.Executa();
}

// Browsing starts at the root of the file system, whatever folder the column holds now. Cancelling
// returns before the inputs or the row are touched.
void TfrmCBRconfig::EscolhePasta(const QString& coluna) {
    QFileDialog d(this, QString::fromUtf8("Selecione um diretório"), QDir::rootPath());
    d.setObjectName("dlgPasta");
    d.setFileMode(QFileDialog::Directory);
    d.setOption(QFileDialog::ShowDirsOnly, true);
    // the dialog's own texts in the clerk's language, not the toolkit's English
    d.setOption(QFileDialog::DontUseNativeDialog, true);
    d.setLabelText(QFileDialog::LookIn, QStringLiteral("Examinar:"));
    d.setLabelText(QFileDialog::FileName, QStringLiteral("Pasta:"));
    d.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
    d.setLabelText(QFileDialog::Accept, QStringLiteral("Selecionar"));
    d.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
    if (ui::ExecModal(d) != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
    // Must come before the chosen folder is set: CarregaCampos refills the inputs from the row at
    // the end, which would discard text not yet carried over, and doing this later would put the
    // old folder text back over the choice.
    GravaCampos(); // what was typed stays
    // A row that is merely being browsed has to enter edit state before a field can be set; a new
    // or already edited row is left in the state it has.
    if (qryDefault.State() == data::TDataSetState::dsBrowse) qryDefault.Edit();
    // Stored in the platform's notation, the same form pastaBoleto gives the default folders.
    qryDefault.FieldByName(coluna).SetAsString(QDir::toNativeSeparators(d.selectedFiles().constFirst()));
    CarregaCampos();
}

} // namespace qelt::finance::cobranca

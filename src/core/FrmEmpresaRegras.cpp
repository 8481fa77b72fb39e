// The rules of the company register: opening, saving, lookups and the code tests.
#include "core/FrmEmpresa.h"

#include "core/DMRotinas.h"
#include "core/Dados.h"
#include "core/FrmEmpresaSegredos.h"
#include "fiscal/core/Validador.h"
#include "platform/Exception.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>

namespace qelt::core {

namespace {

const QString kFisica = QStringLiteral("FÍSICA");
const QString kJuridica = QStringLiteral("JURÍDICA");

// Removes only these mask characters and keeps the rest: "(11) 2222-3333" becomes "1122223333".
QString semMascara(QString s) {
    for (const char c : {'.', '/', '-', '(', ')', ' '})
        s.remove(QLatin1Char(c));
    return s;
}

} // namespace

// Hooks numbering, defaults and validation onto the company query. It has to run before the query
// is opened or inserted into, or AbreNova would start a row without them.
void TfrmEmpresa::preparaEmpresa() {
    Dados->UsaNumerador(qryEmpresa, QStringLiteral("EMPRESA"), QStringLiteral("CODIGO"));
    // The data module's handler is lent this query's dataset, so its defaults land in the row
    // inserted here. It runs first, so a column set by both keeps the value given below.
    qryEmpresa.OnNewRecord = [](data::TDataSet& ds) {
        // the data module's defaults of a new company, then the register's own
        if (Dados->qryEmpresa.OnNewRecord) Dados->qryEmpresa.OnNewRecord(ds);
        ds.FieldByName(QStringLiteral("TIPO")).SetAsString(kJuridica);
        ds.FieldByName(QStringLiteral("CODIGO_PAIS")).SetAsInteger(1058);
        ds.FieldByName(QStringLiteral("CIDADE")).SetAsString(QStringLiteral("PARAGOMINAS"));
        ds.FieldByName(QStringLiteral("UF")).SetAsString(QStringLiteral("PA"));
        for (const char* c : {"API_PIX_BANCO", "API_PIX_AMBIENTE", "API_PIX_TIPO_CHAVE_PIX"})
            ds.FieldByName(QLatin1String(c)).SetAsInteger(0);
        // A new row starts with an explicit "N" in each of these flags instead of a null.
        for (const char* c : {"DESCONTO_ITEM_PDV",
                              "HABILITA_ACRESCIMO",
                              "HABILITA_DESCONTO_PDV",
                              "PAGAMENTO_DINHEIRO",
                              "LER_PESO",
                              "CHECA_LIMITE",
                              "PESQUISA_POR_PARTE",
                              "SEGUNDA_VIA_NFCE",
                              "GERAR_NFE_PDV",
                              "IMPRIME_VIALOJA",
                              "EXIBE_CREDIARIO",
                              "EXIBE_CARTOES",
                              "EXIBE_PIX",
                              "USAR_NUMERO_INICIAL",
                              "USA_CREDITO_SIMPLES",
                              "PUXA_CFOP_PRODUTO",
                              "EXIBE_ESTOQUE_FISCAL",
                              "BAIXAR_ESTOQUE_NFE",
                              "RESPONSAVEL_TECNICO",
                              "TRANSMITIR_CARTAO_AUTO",
                              "OCULTAR_SALDO_ANTERIOR",
                              "SERVIDOR_SMTP_PROPRIO",
                              "RATEAR_FRETE",
                              "BLOQUEAR_CPF",
                              "AUTO_CADASTRO_PRODUTO",
                              "LANCAR_CARTAO_CR",
                              "MOSTRA_RATEIO",
                              "USA_PR_CUSTO",
                              "USAAPIPIX_BB",
                              "USAAPIPIX_MERCADOPAGO"})
            ds.FieldByName(QLatin1String(c)).SetAsString(QStringLiteral("N"));
    };
    // The validator hangs on the field, so it is attached once the query is open and the field can
    // be found; a query without the CNAE column goes without it.
    qryEmpresa.AfterOpen = [](data::TDataSet& ds) {
        if (data::TField* f = ds.FindField(QStringLiteral("CNAE")))
            f->OnValidate = [](data::TField&, const QVariant& v) {
                // Only the length is tested: 1234567 passes, while 1234-567 has eight characters
                // and raises. A mask must therefore be removed before the value is set.
                const QString s = v.isNull() ? QString() : v.toString();
                // an empty CNAE is no CNAE: only a written one must have its seven digits
                if (!s.isEmpty() && s.size() != 7)
                    throw Exception(QStringLiteral("Tamanho do CNAE inválido!"));
            };
    };
}

void TfrmEmpresa::FormCreate() {
    PageControl1->setCurrentIndex(0);
    // Closing first makes each lookup run its query again instead of keeping the rows it already
    // had.
    qryCidade.Close();
    qryCidade.Open();
    qryPaises.Close();
    qryPaises.Open();
    pcPix->setCurrentIndex(0);
    // a database without a company opens straight on a new one
    if (data::ExecScalar(Dados->Conexao, QStringLiteral("SELECT COUNT(*) FROM EMPRESA")).toInt() == 0)
        AbreNova();
    Recarrega();
}

// Opening with code -1 serves to get an open dataset to insert into without loading an existing
// company. The number is assigned at once, not at saving, because NovaEmpresa and the default tax
// rows need it while the company is still unsaved.
void TfrmEmpresa::AbreNova() {
    qryEmpresa.Close();
    qryEmpresa.ParamByName(QStringLiteral("cod")).SetAsInteger(-1);
    qryEmpresa.Open();
    qryEmpresa.Insert();
    qryEmpresa.FieldByName(QStringLiteral("CODIGO"))
        .SetAsInteger(Dados->Numerador(QStringLiteral("EMPRESA"), QStringLiteral("CODIGO"),
                                       QStringLiteral("N"), QString(), QString()));
    Recarrega();
}

// A code without a row raises before Edit, so the form is never left editing a company that is not
// there.
void TfrmEmpresa::AbreEdicao(int codigo) {
    qryEmpresa.Close();
    qryEmpresa.ParamByName(QStringLiteral("cod")).SetAsInteger(codigo);
    qryEmpresa.Open();
    if (qryEmpresa.IsEmpty()) throw Exception(QStringLiteral("Empresa %1 não encontrada.").arg(codigo));
    qryEmpresa.Edit();
    Recarrega();
}

// Returns the new company's code, or 0 when it was not saved. The answer comes from the table
// itself, not from the dialog's result.
int TfrmEmpresa::NovaEmpresa(QWidget* owner) {
    TfrmEmpresa f(owner);
    f.AbreNova();
    // Read before the dialog runs, because leaving it through Sair cancels the inserted row and
    // the code with it.
    const int codigo = f.qryEmpresa.FieldByName(QStringLiteral("CODIGO")).AsInteger();
    ui::ExecModal(f);
    const bool gravou =
        data::ExecScalar(Dados->Conexao, QStringLiteral("SELECT COUNT(*) FROM EMPRESA WHERE CODIGO = :C"),
                         {{QStringLiteral("C"), codigo}})
            .toInt() > 0;
    return gravou ? codigo : 0;
}

// True only when Gravar reached its accept; leaving through Sair gives false. A missing company
// raises from AbreEdicao before the dialog is shown.
bool TfrmEmpresa::EditaEmpresa(int codigo, QWidget* owner) {
    TfrmEmpresa f(owner);
    f.AbreEdicao(codigo);
    return ui::ExecModal(f) == QDialog::Accepted;
}

// The methods that write to the company row ask this first, since a dataset takes field values
// only while inserting or editing.
bool TfrmEmpresa::editando() const {
    return qryEmpresa.State() == data::TDataSetState::dsInsert ||
           qryEmpresa.State() == data::TDataSetState::dsEdit;
}

// Shows the row's values in the controls. carregando_ is raised meanwhile so that a control
// changing under the load does not write back as if the user had typed; gravaToken, for one,
// returns at once while it is set.
void TfrmEmpresa::Recarrega() {
    carregando_ = true;
    for (TZormDBEdit* e : std::as_const(Edits))
        e->Carrega();
    cbCidade->Carrega();
    cbPais->Carrega();
    for (const auto& ler : leitores_)
        ler();
    carregando_ = false;
}

void TfrmEmpresa::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Recarrega();
    cbTipo->setFocus();
}

// Prefers the shared routines module. Without one, the form builds its own at the first lookup and
// keeps it until it is destroyed, so the returned reference stays good between calls.
TDMRotinas& TfrmEmpresa::rotinas() {
    if (DMRotinas) return *DMRotinas;
    if (!rotinasProprias_) rotinasProprias_ = std::make_unique<TDMRotinas>(Dados->Instalacao);
    return *rotinasProprias_;
}

// The form's key preview and the click on the logo. Returning true ends the event here; false lets
// the watched control handle it as usual.
bool TfrmEmpresa::eventFilter(QObject* watched, QEvent* e) {
    if (watched == imgLogo && e->type() == QEvent::MouseButtonPress) {
        // Caught here because an exception must not travel through Qt's event loop.
        try {
            // Without a chooser installed the path is empty, and CarregaLogo then does nothing.
            CarregaLogo(EscolheArquivoLogo ? EscolheArquivoLogo() : QString());
        } catch (const std::exception& ex) {
            ui::ShowError(QString::fromUtf8(ex.what()));
        }
        return true;
    }
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, e);
    // while the collection message has the focus, its keys are its own
    auto* k = static_cast<QKeyEvent*>(e);
    if (watched == memoMensagemCobranca) {
        // ignored keys would climb to the form's controls: F5 and Esc end here
        return k->key() == Qt::Key_F5 || k->key() == Qt::Key_Escape;
    }
    switch (k->key()) {
    case Qt::Key_F5:
        btnGravarClick();
        return true;
    case Qt::Key_Escape:
        Sair();
        return true;
    // F2 means a lookup only in these two edits; in any other control the key goes on to the
    // control.
    case Qt::Key_F2:
        if (watched == edtCNPJ) {
            BuscaCNPJ();
            return true;
        }
        if (watched == edtCEP) {
            BuscaCEP();
            return true;
        }
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A multi-line text needs Enter for its own line breaks.
        if (qobject_cast<QPlainTextEdit*>(watched)) return false;
        // The edit never sees the Enter swallowed here, so its editingFinished is emitted by hand,
        // and the handlers tied to it run before the focus moves on.
        if (auto* le = qobject_cast<QLineEdit*>(watched)) emit le->editingFinished();
        focusNextChild();
        return true;
    default:
        return false;
    }
}

// Qt calls this when the window is closed by its title bar too, so that way out also asks for
// confirmation and cancels the pending edits.
void TfrmEmpresa::reject() {
    Sair();
}

// QDialog would reject the dialog on Esc and press the default button on Enter; accepting the
// event here prevents both.
void TfrmEmpresa::keyPressEvent(QKeyEvent* e) {
    // the form's keys are taken by its preview; what reaches the form here came from the
    // collection message, whose keys stay its own
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// A blank trade name takes the legal name. A name already written is kept, and only this one edit
// is reloaded.
void TfrmEmpresa::saiFantasia() {
    if (!editando()) return;
    if (qryEmpresa.FieldByName(QStringLiteral("FANTASIA")).AsString().trimmed().isEmpty()) {
        qryEmpresa.FieldByName(QStringLiteral("FANTASIA"))
            .SetValue(qryEmpresa.FieldByName(QStringLiteral("RAZAO")).Value());
        edtFantasia->Carrega();
    }
}

// Copies the name and the state of the lookup's current city into the company, so that city and
// state stay in step. With no row being edited, or an empty lookup, the company is left as it was.
void TfrmEmpresa::escolheCidade() {
    if (editando() && qryCidade.Active() && !qryCidade.IsEmpty())
        qryEmpresa.FieldByName(QStringLiteral("CIDADE"))
            .SetValue(qryCidade.FieldByName(QStringLiteral("DESCRICAO")).Value());
    if (editando() && qryCidade.Active() && !qryCidade.IsEmpty()) {
        qryEmpresa.FieldByName(QStringLiteral("ID_UF"))
            .SetValue(qryCidade.FieldByName(QStringLiteral("CODUF")).Value());
        qryEmpresa.FieldByName(QStringLiteral("UF"))
            .SetValue(qryCidade.FieldByName(QStringLiteral("UF")).Value());
    }
    // The state was changed in the dataset, not in its edit, so the edit has to be told to show
    // it.
    edtUF->Carrega();
}

// Only the length is checked, not whether the code exists: with a size of 3, "10" is refused and
// "010" accepted. An empty code is allowed.
void TfrmEmpresa::testaCodigo(TZormDBEdit* e, int tamanho, const QString& mensagem, const QString& lista) {
    const QString t = e->text();
    if (t.isEmpty() || t.size() == tamanho) return;
    ui::ShowMessage(mensagem + lista);
    e->clear();
    // Stores the cleared text, so that the refused code does not stay in the field behind an empty
    // edit.
    e->Grava();
    e->setFocus();
}

// One code per line, in a form that can be appended to the message of testaCodigo. These codes
// have three characters, with the leading zero written out.
QString TfrmEmpresa::ListaCST() {
    return QStringList{
        QStringLiteral("000 Tributada integralmente"),
        QStringLiteral("010 Tributada e com cobrança do ICMS por substituição tributaria"),
        QStringLiteral("020 Com redução de base de calculo"),
        QStringLiteral("030 Isenta ou não tributada e com cobrança de ICMS por substituição"),
        QStringLiteral("040 Isenta"),
        QStringLiteral("041 Não tributada"),
        QStringLiteral("050 Com suspensão"),
        QStringLiteral("051 Com diferimento"),
        QStringLiteral("060 ICMS cobrado anteriormente por substituição tributaria"),
        QStringLiteral("070 Com redução da base de calculo e cobrança do ICMS por substituição "
                       "tributaria"),
        QStringLiteral("090 Outras")}
        .join(QStringLiteral("\r\n"));
}

QString TfrmEmpresa::ListaCSOSN() {
    return QStringList{
        QStringLiteral("101 Tributada pelo Simples Nacional com permissão de crédito"),
        QStringLiteral("102 Tributada pelo Simples Nacional sem permissão de crédito"),
        QStringLiteral("103 Isenção do ICMS no Simples Nacional para faixa de receita bruta"),
        QStringLiteral(
            "201 Tributada pelo Simples Nacional com permissão de crédito e com cobrança do ICMS por "
            "substituição tributária"),
        QStringLiteral(
            "202 Tributada pelo Simples Nacional sem permissão de crédito e com cobrança do ICMS por "
            "substituição tributária"),
        QStringLiteral(
            "203 Isenção do ICMS no Simples Nacional para faixa de receita bruta e com cobrança do ICMS "
            "por substituição tributária"),
        QStringLiteral("300 Imune"),
        QStringLiteral("400 Não tributada pelo Simples Nacional"),
        QStringLiteral(
            "500 ICMS cobrado anteriormente por substituição tributária (substituído) ou por antecipação"),
        QStringLiteral("900 Outros")}
        .join(QStringLiteral("\r\n"));
}

// Code and description are separated by a tab here, not by a space as in the two lists above.
QString TfrmEmpresa::ListaIPI() {
    return QStringList{QStringLiteral("00\tEntrada com Recuperação de Crédito"),
                       QStringLiteral("01\tEntrada Tributável com Alíquota Zero"),
                       QStringLiteral("02\tEntrada Isenta"),
                       QStringLiteral("03\tEntrada Não-Tributada"),
                       QStringLiteral("04\tEntrada Imune"),
                       QStringLiteral("05\tEntrada com Suspensão"),
                       QStringLiteral("49\tOutras Entradas"),
                       QStringLiteral("50\tSaída Tributada"),
                       QStringLiteral("51\tSaída Tributável com Alíquota Zero"),
                       QStringLiteral("52\tSaída Isenta"),
                       QStringLiteral("53\tSaída Não-Tributada"),
                       QStringLiteral("54\tSaída Imune"),
                       QStringLiteral("55\tSaída com Suspensão"),
                       QStringLiteral("99\tOutras Saídas")}
        .join(QStringLiteral("\r\n"));
}

void TfrmEmpresa::AbrePaginaImpostos() {
    pcImpostos->setCurrentIndex(0);
}

// Shows the default taxes by type of taxation for the company on screen, and creates the four
// standard rows the first time a company has none.
void TfrmEmpresa::AbrePorTipoTributacao() {
    if (pcPermissoes->currentIndex() != 1) pcPermissoes->setCurrentIndex(1);
    // Changing the page calls this method again, and that inner call does the loading. Without the
    // return the outer call would open the query and place the focus a second time.
    if (pcImpostos->currentIndex() != 1) {
        pcImpostos->setCurrentIndex(1); // comes back here through the page change
        return;
    }
    // For a company still being inserted this is the number AbreNova gave it; with the query
    // closed it is 0.
    const int empresa =
        qryEmpresa.Active() ? qryEmpresa.FieldByName(QStringLiteral("CODIGO")).AsInteger() : 0;
    qryProdImpPadrao.Close();
    qryProdImpPadrao.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(empresa);
    qryProdImpPadrao.Open();
    // Only a company without rows gets them, so defaults already adjusted are not overwritten.
    if (qryProdImpPadrao.IsEmpty()) {
        const std::tuple<int, const char*, const char*> padroes[] = {{1, "T", "TRIBUTADO"},
                                                                     {2, "F", "SUBSTITUIÇÃO TRIBUTARIA"},
                                                                     {3, "I", "ISENTO"},
                                                                     {4, "N", "NÃO TRIBUTADO"}};
        for (const auto& [codigo, sigla, descricao] : padroes) {
            qryProdImpPadrao.Insert();
            qryProdImpPadrao.FieldByName(QStringLiteral("CODIGO")).SetAsInteger(codigo);
            qryProdImpPadrao.FieldByName(QStringLiteral("EMPRESA")).SetAsInteger(empresa);
            qryProdImpPadrao.FieldByName(QStringLiteral("SIGLA")).SetAsString(QString::fromLatin1(sigla));
            // The descriptions carry accents and are decoded as UTF-8; the one-letter codes are
            // plain ASCII, for which Latin-1 is enough.
            qryProdImpPadrao.FieldByName(QStringLiteral("DESCRICAO"))
                .SetAsString(QString::fromUtf8(descricao));
            qryProdImpPadrao.Post();
        }
        // Committed at once, so these rows remain even when the user then leaves the form without
        // saving.
        if (Dados->Conexao.InTransaction()) Dados->Conexao.CommitRetaining();
    }
    qryProdImpPadrao.First();
    if (modelImpostos_->rowCount() > 0) gridImpostos->setCurrentIndex(modelImpostos_->index(0, 0));
    gridImpostos->setFocus();
}

// A closed query, a missing column, a null and bytes that are no readable image all end in a null
// pixmap, which empties the label. A valid picture keeps its proportions: 400 by 200 in a label of
// 100 by 100 is drawn 100 by 50.
void TfrmEmpresa::mostraLogo() {
    const data::TField* f = qryEmpresa.Active() ? qryEmpresa.FindField(QStringLiteral("LOGOMARCA")) : nullptr;
    QPixmap p;
    if (f && !f->IsNull()) p.loadFromData(f->AsBytes());
    if (p.isNull())
        imgLogo->clear();
    else
        imgLogo->setPixmap(p.scaled(imgLogo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Puts the file's bytes in the row unscaled and as they are; they reach the database only when
// Gravar posts. An empty path, or a row not being edited, changes nothing.
void TfrmEmpresa::CarregaLogo(const QString& arquivo) {
    if (arquivo.isEmpty() || !editando()) return;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível abrir o arquivo %1").arg(arquivo));
    qryEmpresa.FieldByName(QStringLiteral("LOGOMARCA")).SetValue(f.readAll());
    mostraLogo();
}

// The field is cleared only in a row being edited; the picture on screen goes in either case.
void TfrmEmpresa::LimpaLogo() {
    if (editando()) qryEmpresa.FieldByName(QStringLiteral("LOGOMARCA")).Clear();
    imgLogo->clear();
}

// The column holds the token ciphered, so the edit gets the plain text from LeSegredoEmpresa, or
// nothing when the column is missing.
void TfrmEmpresa::mostraToken() {
    const data::TField* f =
        qryEmpresa.Active() ? qryEmpresa.FindField(QStringLiteral("ACCESSTOKEN_MERCADOPAGO")) : nullptr;
    edtAccessToken->setText(f ? LeSegredoEmpresa(f->AsString()) : QString());
}

void TfrmEmpresa::gravaToken() {
    if (carregando_ || !editando()) return;
    data::TField& f = qryEmpresa.FieldByName(QStringLiteral("ACCESSTOKEN_MERCADOPAGO"));
    const QString plano = edtAccessToken->text();
    // Compares plain text with plain text, so an unchanged token is not ciphered and written again
    // on each save.
    if (plano == LeSegredoEmpresa(f.AsString())) return;
    // An empty edit becomes a null, not the cipher of an empty text.
    if (plano.isEmpty())
        f.Clear();
    else
        f.SetAsString(CifraSegredoEmpresa(plano));
}

// Carries what is still only in the edits into the datasets, so that the checks in Gravar see what
// the user typed last. An exception from an edit leaves Gravar before anything is posted.
void TfrmEmpresa::gravaEdicoes() {
    for (TZormDBEdit* e : std::as_const(Edits))
        e->GravaOuLanca();
    for (TZormDBEdit* e : std::as_const(EditsImpostos))
        e->GravaOuLanca();
    gravaToken();
}

// Text made only of spaces counts as missing. The result tells Gravar whether to go on.
bool TfrmEmpresa::obrigatorio(const QString& coluna, const QString& mensagem, QWidget* foco) {
    if (!qryEmpresa.FieldByName(coluna).AsString().trimmed().isEmpty()) return true;
    ui::ShowMessage(mensagem);
    // The page is changed before the focus is set, because a control on a hidden page cannot take
    // it.
    PageControl1->setCurrentIndex(0);
    foco->setFocus();
    return false;
}

// Saves in a fixed order: gather the edits, check the required fields, check the documents,
// complete the reseller, then post and commit. A missing field ends it with a message and the
// dialog still open; an invalid document raises. Nothing is posted until every check has passed.
void TfrmEmpresa::Gravar() {
    PageControl1->setCurrentIndex(0);
    // Together with the move to edtCNPJ below, this takes the focus away from whichever control
    // had it, so that what it does on leaving happens before the values are gathered.
    cbTipo->setFocus();
    if (!editando()) return;
    edtCNPJ->setFocus();
    gravaEdicoes();

    // Read after gravaEdicoes, since it decides which of the checks below apply.
    const QString tipo = qryEmpresa.FieldByName(QStringLiteral("TIPO")).AsString();
    if (!obrigatorio(QStringLiteral("RAZAO"), QStringLiteral("Digite o Nome ou Razão Social!"), edtRazao))
        return;
    if (!obrigatorio(QStringLiteral("FANTASIA"), QStringLiteral("Digite o Apelido ou Nome Fantasia!"),
                     edtFantasia))
        return;
    if (!obrigatorio(QStringLiteral("ENDERECO"), QStringLiteral("Digite o Endereço!"), edtEndereco)) return;
    if (!obrigatorio(QStringLiteral("NUMERO"), QStringLiteral("Digite o Número do endereço!"), edtNumero))
        return;
    if (!obrigatorio(QStringLiteral("BAIRRO"), QStringLiteral("Digite o Bairro!"), edtBairro)) return;
    if (!obrigatorio(QStringLiteral("CIDADE"), QStringLiteral("Digite o Cidade!"), cbCidade)) return;
    if (!obrigatorio(QStringLiteral("CNPJ"), QStringLiteral("Digite o CPF ou CNPJ!"), edtCNPJ)) return;
    if (!obrigatorio(QStringLiteral("FONE"), QStringLiteral("Digite o Telefone!"), edtFone)) return;
    // Only a legal entity needs a CNAE; a natural person may leave it empty.
    if (tipo == kJuridica && !obrigatorio(QStringLiteral("CNAE"), QStringLiteral("Digite o CNAE!"), edtCNAE))
        return;

    const QString cnpj = qryEmpresa.FieldByName(QStringLiteral("CNPJ")).AsString();
    // The CNPJ column also holds the CPF of a natural person, so the type picks the validator. The
    // validators return the error text, and an empty text means the number is valid.
    if (tipo == kFisica) {
        const QString erro = fiscal::ValidarDocCPF(cnpj);
        if (!erro.isEmpty()) throw Exception(erro);
    } else if (tipo == kJuridica) {
        // Fourteen ones skip the validator, as do twelve ones in the IE below; an empty IE is
        // accepted too.
        if (cnpj != QLatin1String("11111111111111")) {
            const QString erro = fiscal::ValidarDocCNPJ(cnpj);
            if (!erro.isEmpty()) throw Exception(erro);
        }
        const QString ie = qryEmpresa.FieldByName(QStringLiteral("IE")).AsString();
        if (!ie.isEmpty() && ie != QLatin1String("111111111111")) {
            const QString erro =
                fiscal::ValidarDocIE(ie, qryEmpresa.FieldByName(QStringLiteral("UF")).AsString());
            if (!erro.isEmpty()) throw Exception(erro);
        }
    }

    // Reopened so that the CNPJ compared below is the one now in the database.
    Dados->qryParametro.Close();
    Dados->qryParametro.Open();
    data::TField& representante = qryEmpresa.FieldByName(QStringLiteral("CNPJ_REPRESENTANTE"));
    // A reseller already set is kept. An empty one takes the CNPJ of the parameters if it is among
    // the installation's Revendas, otherwise RevendaPadrao; with neither it stays empty.
    if (representante.AsString().isEmpty()) {
        const data::TField* cnpjConfig =
            Dados->qryParametro.IsEmpty() ? nullptr : Dados->qryParametro.FindField(QStringLiteral("CNPJ"));
        const QString revenda = cnpjConfig ? cnpjConfig->AsString() : QString();
        if (!revenda.isEmpty() && Dados->Instalacao.Revendas.contains(revenda))
            representante.SetAsString(revenda);
        else if (!Dados->Instalacao.RevendaPadrao.isEmpty())
            representante.SetAsString(Dados->Instalacao.RevendaPadrao);
    }

    // Has to come before Post, while the row can still be changed.
    CifraSegredosPendentes(qryEmpresa);
    qryEmpresa.Post();
    // A tax row still being edited is posted as well, so that the commit below covers it together
    // with the company.
    if (qryProdImpPadrao.State() == data::TDataSetState::dsInsert ||
        qryProdImpPadrao.State() == data::TDataSetState::dsEdit)
        qryProdImpPadrao.Post();
    if (Dados->Conexao.InTransaction()) Dados->Conexao.CommitRetaining();

    // every screen reads the new company data at once
    Dados->qryEmpresa.Close();
    Dados->qryEmpresa.Open();
    // Reopening loses the position, so the cursor is put back on the company in use, which need
    // not be the one just saved.
    if (Dados->idEmpresa > 0) Dados->qryEmpresa.Locate(QStringLiteral("CODIGO"), Dados->idEmpresa);
    // Comes last: if anything above raises, the dialog stays open and does not report success.
    accept();
}

// Turns what Gravar raises into a message, both for the button and for F5, and leaves the form
// open with what was typed.
void TfrmEmpresa::btnGravarClick() {
    try {
        Gravar();
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
    }
}

// Any answer but Yes keeps the form open. Otherwise the pending company and tax rows are
// cancelled, though tax rows committed by AbrePorTipoTributacao remain.
void TfrmEmpresa::Sair() {
    if (ui::MessageBox(QStringLiteral("Deseja Sair da Tela?"), QStringLiteral("Confirmação"),
                       ui::TMsgButtons::mbYesNo, ui::TMsgIcon::mtConfirmation) != ui::TModalResult::mrYes)
        return;
    if (editando()) qryEmpresa.Cancel();
    if (qryProdImpPadrao.State() == data::TDataSetState::dsInsert ||
        qryProdImpPadrao.State() == data::TDataSetState::dsEdit)
        qryProdImpPadrao.Cancel();
    // Calls the base class by name; the form's own reject would come back here and ask again.
    QDialog::reject();
}

// Fills the company from two outside lookups by CNPJ, the register data first and the state
// registration after it. The values go into the row being edited and are saved only by Gravar.
void TfrmEmpresa::BuscaCNPJ() {
    if (!editando()) return;
    // F2 comes while the edit still has the focus, so the typed number is stored first; the reload
    // at the end would otherwise bring back the old one.
    edtCNPJ->Grava();
    if (qryEmpresa.FieldByName(QStringLiteral("TIPO")).AsString() != kJuridica) {
        ui::ShowMessage(QStringLiteral("Não é possível buscar informações de pessoas físicas!"));
        return;
    }
    QString numero = edtCNPJ->text();
    numero.remove('.').remove('/').remove('-');
    // A wrong number is refused here, before any outside service is asked.
    const QString erro = fiscal::ValidarDocCNPJ(numero);
    if (!erro.isEmpty()) {
        ui::ShowMessage(erro);
        return;
    }
    auto campo = [this](const char* c) -> data::TField& { return qryEmpresa.FieldByName(QLatin1String(c)); };
    // An empty answer clears the column, so that no data of a previous company stays mixed with
    // the new.
    auto texto = [&campo](const char* c, const QString& v) {
        const QString m = MaiusculaAZ(v);
        if (m.isEmpty())
            campo(c).Clear();
        else
            campo(c).SetAsString(m);
    };
    try {
        TDMRotinas& r = rotinas();
        // Emptied first so that results of an earlier lookup cannot pass for this one's.
        r.Pessoa.Clear();
        r.BuscaCNPJ(numero);
        const TPessoa& p = r.Pessoa;
        texto("RAZAO", p.razao);
        texto("FANTASIA", p.fantasia);
        texto("ENDERECO", p.logradouro);
        texto("NUMERO", p.numero);
        texto("BAIRRO", p.bairro);
        texto("CIDADE", p.municipio);
        texto("UF", p.uf);
        texto("CEP", semMascara(p.cep));
        texto("EMAIL", p.email);
        // Reads the city and state back from the row, so it must follow the two calls that set
        // them.
        campo("ID_CIDADE")
            .SetAsInteger(
                BuscaCodigoIbge(Dados->Conexao, campo("CIDADE").AsString(), campo("UF").AsString()));
        texto("FONE", semMascara(p.telefone));
        // Cleared before the second lookup: if that one fails, the IE stays empty and does not
        // keep the number of another company.
        campo("IE").Clear();
        if (p.cnae.isEmpty())
            campo("CNAE").Clear();
        else
            campo("CNAE").SetAsString(QString(p.cnae).remove('-'));

        TEstabelecimento estabelecimento(Dados->Instalacao.UrlEstabelecimento);
        estabelecimento.GetDadosEstabelecimento(numero);
        texto("IE", estabelecimento.Inscricao_Estadual);
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    // Runs after a failure too, so the screen shows whatever part was filled.
    Recarrega();
}

// Fills the address from the first match for the CEP; without a match the address already in the
// row is left alone.
void TfrmEmpresa::BuscaCEP() {
    if (!editando()) return;
    edtCEP->Grava();
    const std::optional<TEnderecoCEP> achado = rotinas().PrimeiroEnderecoCEP(edtCEP->text(), &Dados->Conexao);
    if (!achado) return;
    const TEnderecoCEP& e = *achado;
    // Type and name of the street arrive apart and share one column: "Rua" and "das Flores" are
    // joined with a space.
    qryEmpresa.FieldByName(QStringLiteral("ENDERECO"))
        .SetAsString(MaiusculaAZ(e.Tipo_Logradouro + " " + e.Logradouro));
    qryEmpresa.FieldByName(QStringLiteral("BAIRRO")).SetAsString(MaiusculaAZ(e.Bairro));
    qryEmpresa.FieldByName(QStringLiteral("CIDADE")).SetAsString(MaiusculaAZ(e.Municipio));
    qryEmpresa.FieldByName(QStringLiteral("UF")).SetAsString(MaiusculaAZ(e.UF));
    // The city's code comes with the answer, so no search by name is needed as in BuscaCNPJ.
    qryEmpresa.FieldByName(QStringLiteral("ID_CIDADE")).SetAsInteger(e.IBGE_Municipio);
    Recarrega();
}

} // namespace qelt::core

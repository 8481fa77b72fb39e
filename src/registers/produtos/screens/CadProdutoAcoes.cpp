// The product register's handlers: opening, save, close, prices, codes, taxes, details,
// labels and picture. Rules live in the product service.
#include "core/screens/controles/ZormDBEdit.h"
#include "core/screens/controles/ZormDBLookupComboBox.h"
#include "dados/Dados.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/ui/Dialogs.h"
#include "registers/produtos/ConsultasProduto.h"
#include "registers/produtos/screens/CadProduto.h"
#include "registers/produtos/screens/CamposProduto.h"
#include "registers/produtos/screens/TabelaIcms.h"
#include "registers/screens/Protegido.h"
#include "registers/screens/TelaCadastro.h"
#include "registers/screens/TelasCadastro.h"

#include <QBuffer>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTableView>

namespace qelt::registers {

using core::Dados;

namespace {
// Closing first makes Open start from a closed query, so rows added by another screen show up in
// the list.
void Reabre(data::TQuery& q) {
    q.Close();
    q.Open();
}
} // namespace

// The form lives on the stack, so its queries and controls are gone on return and only the code in
// Dados outlives it. The order matters: the row must be open and in insert or edit state before
// prepara presets fields, and the modal loop comes last.
int TFrmCadProduto::Abre(core::TContextoAplicacao& contexto, int codigo,
                         const std::function<void(TFrmCadProduto&)>& prepara, QWidget* parent) {
    TFrmCadProduto form(contexto, parent);
    form.qryProdutos.Close();
    // Every negative code means a new product: -7 is queried as -1 and then appended. 0 is not
    // negative, so it takes the Edit path.
    form.qryProdutos.ParamByName("ID").SetAsInteger(codigo < 0 ? -1 : codigo);
    form.qryProdutos.Open();
    if (codigo < 0)
        form.qryProdutos.Append();
    else
        form.qryProdutos.Edit();
    // Runs before the form is shown, so FormShow already sees the preset fields and Tag.
    if (prepara) prepara(form);
    ui::ExecModal(form);
    return Dados->vCodProduto;
}

// True only in insert or edit state; a closed query or one that is merely browsing gives false.
// Saving, closing and the picture choice all branch on this.
bool TFrmCadProduto::editando() const {
    return qryProdutos.State() == data::TDataSetState::dsInsert ||
           qryProdutos.State() == data::TDataSetState::dsEdit;
}

// Call before writing a field of the row. A row being inserted is left in insert state, so a new
// product does not turn into an edit.
void TFrmCadProduto::emEdicao() {
    if (!editando()) qryProdutos.Edit();
}

// Call after code has written fields of the row directly, so that the controls load them again.
// Edits bound to another dataset are passed over; the lookups, checks and option lists are
// reloaded without that test.
void TFrmCadProduto::RecarregaCampos() {
    for (core::TZormDBEdit* e : findChildren<core::TZormDBEdit*>())
        if (e->DataSet() == &qryProdutos) e->Carrega();
    for (core::TZormDBLookupComboBox* c : findChildren<core::TZormDBLookupComboBox*>())
        c->Carrega();
    for (TCheckProduto* c : findChildren<TCheckProduto*>())
        c->Carrega();
    for (TOpcoesProduto* c : findChildren<TOpcoesProduto*>())
        c->Carrega();
    // The buttons and the supplier name follow the same row, so they are refreshed with every
    // reload.
    AplicaFlags();
}

// Reopens the lists held in Dados as well as the form's own queries, so a change of position or
// content here is seen by others that use Dados.
void TFrmCadProduto::abreListas() {
    for (data::TQuery* q : {&Dados->qryGrupo, &Dados->qryUnidade, &Dados->qryFornecedor})
        Reabre(*q);
    abreDetalhes();
    TConsultasProduto::ReabreMarcas(Dados->qryMarca);
    TConsultasProduto::ReabrePrincipios(Dados->qryPrincipio);
    qryCEST.Close();
    // The bare wildcard sets no prefix; edtNCMExit later narrows the list to the start of the
    // typed NCM.
    qryCEST.ParamByName("NCM").SetAsString("%");
    qryCEST.Open();
}

// Binds the three detail queries to the current product. Code 0 stands for no product: the query
// is closed, or it is empty and no row is being edited. The edit state is tested too, so a row
// still being inserted supplies its own code.
void TFrmCadProduto::abreDetalhes() {
    const int codigo = qryProdutos.Active() && (editando() || !qryProdutos.IsEmpty())
                           ? qryProdutos.FieldByName("CODIGO").AsInteger()
                           : 0;
    Reabre(qryProd);
    for (data::TQuery* q : {&qryGrade, &qryComposicao, &qrySerial}) {
        // An open detail query outside browse state has a row being typed; reopening it would drop
        // that row, so it keeps its old contents.
        if (q->State() != data::TDataSetState::dsBrowse && q->Active()) continue;
        q->Close();
        q->ParamByName("CODIGO").SetAsInteger(codigo);
        q->Open();
    }
}

void TFrmCadProduto::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window. Together with mostrada_ this makes the opening steps run once per form, so the page,
    // the focus and the default percentage are not reset later.
    if (e->spontaneous() || mostrada_) return;
    mostrada_ = true;
    FormShow();
}

// The steps depend on their order: the percentage goes into the row first, then the lists open,
// then the controls load from both, and only then are the page and focus chosen.
void TFrmCadProduto::FormShow() {
    const TConfigProduto& cfg = servico_->Config();
    // 1. the company's default cost percentage (an empty setting counts as 0 % and applies), put
    // into the edit only: Gravar stores it, Cancelar leaves the row as it was
    const bool custoZero = !cfg.CustoPadrao.isNull() && cfg.CustoPadrao.toDouble() == 0;
    // Only a row with a purchase price and no percentage yet takes the default; a percentage
    // already stored is kept.
    if (!custoZero && qryProdutos.Active() && !qryProdutos.IsEmpty() &&
        qryProdutos.FieldByName("PR_CUSTO").AsFloat() > 0 &&
        qryProdutos.FieldByName("PERC_CUSTO").AsFloat() == 0) {
        const double perc = cfg.CustoPadrao.toDouble();
        // A null setting gets past custoZero but converts to 0, so it ends here and the row does
        // not enter edit state.
        if (perc != 0) {
            emEdicao();
            qryProdutos.FieldByName("PERC_CUSTO").SetAsFloat(perc);
            qryProdutos.FieldByName("PR_CUSTO2")
                .SetAsFloat(CustoFinal(qryProdutos.FieldByName("PR_CUSTO").AsFloat(), perc));
        }
    }
    // 2. the tax page's lists and the unit list
    for (data::TQuery* q :
         {&qryCSTE, &qryCSTIPI, &qryIBPT, &Dados->qryCSOSN, &Dados->qryDesoneracao, &Dados->qryPesqEmp})
        Reabre(*q);
    TConsultasProduto::ReabreUnidades(Dados->qryUnidade);
    // Must follow the reopening of the lists, since the lookups load against them, and the
    // percentage step, whose values it brings into view.
    RecarregaCampos();
    // 3.-5.
    MostraPagina(tsBasico);
    (Tag == 1 ? static_cast<QWidget*>(edtPrCusto) : edtCodBarras)->setFocus();
    btnEncarte->setVisible(cfg.Encarte);
    grpPrazo->setVisible(cfg.TabelaPreco);
    // Comes from the configuration, not from the product row.
    edtAcresc->setText(br::FormataReaisSemMilhar(cfg.AcrescPrazo));
}

void TFrmCadProduto::MostraPagina(QWidget* pagina) {
    pgcProduto->setCurrentWidget(pagina);
}

// Shows the page buttons according to the row's flags, where only the exact text S counts as set,
// and fills in the last supplier's name.
void TFrmCadProduto::AplicaFlags() {
    if (!qryProdutos.Active()) return;
    const auto sim = [this](const char* c) { return qryProdutos.TextoCampo(QLatin1String(c)) == "S"; };
    btnGrade->setVisible(sim("GRADE"));
    btnSeriais->setVisible(sim("SERIAL"));
    // A manufactured product also has component items, so either flag brings up the same page; the
    // label then tells the two cases apart.
    btnComposicao->setVisible(sim("COMPOSICAO") || sim("FABRICADO"));
    btnRestaurante->setVisible(sim("RESTAUTANTE"));
    lblComposicao->setText(sim("FABRICADO") ? QStringLiteral("Itens Produto") : QStringLiteral("Composição"));
    // Stays empty, and so blanks the edit, when there is no supplier code, the supplier list is
    // closed or the code is not found.
    QString fornecedor;
    const QString ultimo = qryProdutos.TextoCampo("ULTFORN");
    if (!ultimo.isEmpty() && Dados->qryFornecedor.Active()) {
        // Locate moves the cursor of a list shared through Dados, so the position is remembered
        // here and put back afterwards.
        const int r = Dados->qryFornecedor.RecNo();
        if (Dados->qryFornecedor.Locate("CODIGO", ultimo.toInt()))
            fornecedor = Dados->qryFornecedor.FieldByName("RAZAO").AsString();
        if (r > 0) Dados->qryFornecedor.SetRecNo(r);
    }
    edtFornecedor->setText(fornecedor);
}

// Takes the prices from the row, not from the edits' text, so an edit must have written its value
// before this is called. Whether the sale price was typed is known only to the form.
TPrecos TFrmCadProduto::precos() const {
    const auto v = [this](const char* c) { return qryProdutos.FieldByName(QLatin1String(c)).AsFloat(); };
    return {v("PR_CUSTO"), v("PERC_CUSTO"), v("PR_CUSTO2"), v("MARGEM"), v("PR_VENDA"), vendaDigitada_};
}

// Writes the result of a price rule back to the row, which must already be in edit state. PR_CUSTO
// is not written, so a rule that changed it would have no effect on the row.
void TFrmCadProduto::gravaPrecos(const TPrecos& p) {
    vendaDigitada_ = p.VendaDigitada;
    const TPrecos antes = precos();
    const std::pair<const char*, double> campos[] = {{"PERC_CUSTO", p.PERC_CUSTO},
                                                     {"PR_CUSTO2", p.PR_CUSTO2},
                                                     {"MARGEM", p.MARGEM},
                                                     {"PR_VENDA", p.PR_VENDA}};
    // Paired with campos by index, so both lists must keep the same order.
    const double anteriores[] = {antes.PERC_CUSTO, antes.PR_CUSTO2, antes.MARGEM, antes.PR_VENDA};
    // Only values that differ are written: if a rule turns a margin of 30 into 40 and leaves the
    // rest, MARGEM alone is set.
    for (size_t i = 0; i < std::size(campos); ++i)
        if (campos[i].second != anteriores[i])
            qryProdutos.FieldByName(QLatin1String(campos[i].first)).SetAsFloat(campos[i].second);
    RecarregaCampos();
}

// The price exits share one pattern: enter edit state, take the prices from the row, let the
// service's rule for that edit adjust the copy, and write back what changed.
void TFrmCadProduto::edtPrCustoExit() {
    emEdicao();
    TPrecos p = precos();
    SaiuPrecoCompra(p);
    gravaPrecos(p);
}

void TFrmCadProduto::edtPercCustoExit() {
    emEdicao();
    TPrecos p = precos();
    SaiuPercentualCusto(p);
    gravaPrecos(p);
}

void TFrmCadProduto::edtPrCusto2Exit() {
    emEdicao();
    TPrecos p = precos();
    SaiuPrecoCusto(p);
    gravaPrecos(p);
}

void TFrmCadProduto::edtMargemExit() {
    emEdicao();
    TPrecos p = precos();
    SaiuMargem(p);
    gravaPrecos(p);
}

// Derives the term price from the row's sale price and the configured surcharge, replacing
// whatever term price was there.
void TFrmCadProduto::btnPrazoClick() {
    emEdicao();
    qryProdutos.FieldByName("PR_VENDA_PRAZO")
        .SetAsFloat(
            PrecoPrazo(qryProdutos.FieldByName("PR_VENDA").AsFloat(), servico_->Config().AcrescPrazo));
    RecarregaCampos();
}

void TFrmCadProduto::edtPrVendaExit() {
    emEdicao();
    // With price tables in use, a blank term price is filled in once; one already present is left
    // alone. The focus moves there with the text selected, so typing replaces the proposal.
    if (servico_->Config().TabelaPreco && edtPrazo->text().trimmed().isEmpty()) {
        btnPrazoClick();
        edtPrazo->setFocus();
        edtPrazo->selectAll();
    }
    // Read after the term price step, so the rule works on the row as it stands now.
    TPrecos p = precos();
    SaiuPrecoVenda(p);
    gravaPrecos(p);
}

// A product left without a bar code gets an internal one built from its code; a code that was
// typed is never replaced here.
void TFrmCadProduto::edtCodBarrasExit() {
    if (!qryProdutos.Active() || !qryProdutos.FieldByName("CODBARRA").AsString().trimmed().isEmpty()) return;
    emEdicao();
    qryProdutos.FieldByName("CODBARRA")
        .SetAsString(CodigoBarrasInterno(qryProdutos.FieldByName("CODIGO").AsInteger()));
    edtCodBarras->Carrega();
}

// A blank reference takes the product's own code, and the focus then skips to the description.
// With a reference present the focus is left alone.
void TFrmCadProduto::edtReferenciaExit() {
    if (!qryProdutos.FieldByName("REFERENCIA").AsString().trimmed().isEmpty()) return;
    emEdicao();
    qryProdutos.FieldByName("REFERENCIA").SetAsString(qryProdutos.FieldByName("CODIGO").AsString());
    edtReferencia->Carrega();
    edtDescricao->setFocus();
}

void TFrmCadProduto::edtNCMExit() {
    const QString ncm = qryProdutos.FieldByName("NCM").AsString();
    cbNCM->Carrega(); // the description follows the code typed
    // The CEST search needs a prefix of three characters plus at least one more typed, so shorter
    // codes leave the list as it was.
    if (ncm.size() <= 3) return;
    qryCEST.Close();
    // Only the first three characters count: 22021000 searches for 220%.
    qryCEST.ParamByName("NCM").SetAsString(ncm.left(3) + "%");
    qryCEST.Open();
    // The first match replaces the row's CEST, even one typed earlier; with no match the old value
    // stays.
    if (!qryCEST.IsEmpty()) {
        emEdicao();
        qryProdutos.FieldByName("CEST").SetAsString(qryCEST.FieldByName("CEST").AsString());
        edtCEST->Carrega();
    }
}

// The edit is reloaded whether or not the service reports an error, so it shows what the row
// really holds, and textoBalanca_ remembers that text.
void TFrmCadProduto::GeraBalanca() {
    const TCodigoBalanca r = servico_->GeraCodigoBalanca(qryProdutos, edtBalanca->text());
    if (!r.Erro.isEmpty()) ui::ShowMessage(r.Erro);
    edtBalanca->Carrega();
    textoBalanca_ = edtBalanca->text();
}

void TFrmCadProduto::SitTribClick(const QString& sigla) {
    if (!qryProdutos.Active()) return;
    // Must be read before the new value is written, or the change could not be detected.
    const bool mudou = qryProdutos.FieldByName("SITUACAO_TRIBUTARIA").AsString() != sigla;
    emEdicao();
    qryProdutos.FieldByName("SITUACAO_TRIBUTARIA").SetAsString(sigla);
    // The tax defaults overwrite fields, so they need both a real change and the flag raised
    // beforehand. The flag is lowered before the call, so it is already down if AplicaPadrao
    // throws, and it never carries over to a later click.
    if (mudou && sSitTribClicou) {
        sSitTribClicou = false;
        servico_->AplicaPadrao(qryProdutos, sigla);
    }
    sSitTribClicou = false;
    RecarregaCampos();
}

// Opens the group, unit or brand register modally and takes the row left selected there into the
// product. Any name other than the first two is treated as the brand, and a name without a
// registered screen does nothing.
void TFrmCadProduto::AbreCadastro(const QString& qual) {
    const TTelaCadastroMenu* t = TelaCadastro(qual);
    if (!t) return;
    QPushButton* botao = qual == "MnGrupo" ? btnGrupo : qual == "MnUnidades" ? btnUnidade : btnMarca;
    botao->setEnabled(false);
    std::unique_ptr<QWidget> w(t->Cria(contexto_, this));
    auto* tela = qobject_cast<TTelaCadastro*>(w.get());
    if (tela) ui::ExecModal(*tela);
    botao->setEnabled(true);
    const QString coluna = qual == "MnGrupo" ? "GRUPO" : qual == "MnUnidades" ? "UNIDADE" : "FK_MARCA";
    // The list's current row is the choice, however the screen was closed. It is copied only while
    // the product is being edited.
    if (tela && editando() && tela->Lista().Active() && !tela->Lista().IsEmpty())
        qryProdutos.FieldByName(coluna).SetValue(tela->Lista().FieldByName("CODIGO").Value());
    // Destroys the screen, so tela must not be used after this. The value was copied above, and
    // the list is reopened next so that the lookup can find a record just created.
    w.reset();
    Reabre(qual == "MnGrupo" ? Dados->qryGrupo : qual == "MnUnidades" ? Dados->qryUnidade : Dados->qryMarca);
    RecarregaCampos();
    (qual == "MnGrupo"      ? static_cast<QWidget*>(cbUnidade)
     : qual == "MnUnidades" ? static_cast<QWidget*>(edtPrCusto)
                            : static_cast<QWidget*>(cbMarca))
        ->setFocus();
}

// Columns not listed here leave the focus where it is.
void TFrmCadProduto::focaCampo(const QString& coluna) {
    if (coluna == "CSTICMS") return edtCST->setFocus();
    if (coluna == "DESCRICAO") return edtDescricao->setFocus();
    if (coluna == "PR_VENDA") return edtPrVenda->setFocus();
    if (coluna == "UNIDADE") return cbUnidade->setFocus();
}

// Returns false when a check or the user refuses, with the row still being edited; exceptions pass
// to the caller. pergunta allows the duplicate description question and conferePrazo is handed on
// to Conferir. Salvar passes true for both, GerarEtiquetas false for both.
bool TFrmCadProduto::salva(bool pergunta, bool conferePrazo) {
    // 2. pending detail rows, and the text of the edit being typed
    qryGrade.CheckBrowseMode();
    qryComposicao.CheckBrowseMode();
    // Text still being typed may not be in the row yet, and the checks below read only the row.
    if (auto* e = qobject_cast<core::TZormDBEdit*>(focusWidget())) e->GravaOuLanca();
    edtEstoque->setFocus();
    // 3.-4.
    if (const auto outro = servico_->BarraDuplicada(qryProdutos)) {
        ui::ShowMessage(QStringLiteral("Já existe produto cadastrado com este CÓDIGO DE BARRAS!\r\n") +
                        QString::number(outro->Codigo) + "-" + outro->Descricao);
        return false;
    }
    if (pergunta && servico_->DescricaoDuplicada(qryProdutos) &&
        ui::MessageBox(
            QStringLiteral("Já existe produto cadastrado com esta DESCRIÇÃO!\r\nDeseja Continuar?"),
            QStringLiteral("Confirmação"), ui::TMsgButtons::mbYesNo,
            ui::TMsgIcon::mtConfirmation) != ui::TModalResult::mrYes)
        return false;
    // 5.-10.
    std::optional<core::TCampoFaltando> recusa;
    try {
        recusa = servico_->Conferir(qryProdutos, conferePrazo);
    } catch (...) {
        RecarregaCampos(); // the CST defaults stay in view
        throw;
    }
    if (const auto& falta = recusa) {
        // Reloaded on a refusal as well, because the check may have filled in defaults.
        RecarregaCampos();
        ui::ShowMessage(falta->Mensagem);
        focaCampo(falta->Coluna);
        return false;
    }
    // An empty text means there is nothing to ask. This question does not depend on pergunta, so
    // saving for labels can raise it too.
    if (const QString alto = TServicoProduto::PerguntaPreco(qryProdutos);
        !alto.isEmpty() && ui::MessageBox(alto, QStringLiteral("Confirmação"), ui::TMsgButtons::mbYesNo,
                                          ui::TMsgIcon::mtConfirmation) != ui::TModalResult::mrYes) {
        focaCampo(QStringLiteral("PR_VENDA"));
        return false;
    }
    // 11. the stored code is known once the row is posted
    contexto_.EscolheProduto(qryProdutos.FieldByName("CODIGO").AsInteger());
    servico_->Gravar(qryProdutos);
    contexto_.EscolheProduto(qryProdutos.FieldByName("CODIGO").AsInteger());
    RecarregaCampos();
    return true;
}

void TFrmCadProduto::Salvar() {
    MostraPagina(tsBasico);
    // With nothing being edited there is nothing to save; close leads to done through QDialog, so
    // the grade check still applies.
    if (!editando()) {
        close();
        return;
    }
    if (salva(true, true)) done(QDialog::Accepted);
}

void TFrmCadProduto::Cancelar() {
    done(QDialog::Rejected);
}

// Saving, cancelling, Esc and the window's close button all end here, which makes it the one place
// that may refuse to close or discard the row.
void TFrmCadProduto::done(int r) {
    if (fechando_) return QDialog::done(r);
    // A grade that fails the check keeps the screen open, on cancelling too, and the row stays as
    // it is.
    const QString grade = servico_->ConfereGrade(qryProdutos);
    if (!grade.isEmpty()) {
        ui::ShowError(grade);
        return;
    }
    // After a successful save the row is no longer being edited, so this discards only unsaved
    // work and resets the chosen product to 0.
    if (editando()) {
        qryProdutos.Cancel();
        contexto_.EscolheProduto(0);
    }
    // Set only after the refusals, so a refused close can be tried again; from here on a repeated
    // call goes straight to QDialog.
    fechando_ = true;
    QDialog::done(r);
}

void TFrmCadProduto::GerarEtiquetas() {
    // a refused save stops here: labels carry only a stored product
    if (editando() && !salva(false, false)) return;
    if (!qryProdutos.Active() || qryProdutos.IsEmpty()) return;
    // The save above is outside this block, so its exceptions reach the caller; only failures in
    // asking for or queuing labels become the message below.
    try {
        const QString texto = ui::Messages().InputBox(QStringLiteral("Quantidade"),
                                                      QStringLiteral("Confirme a quantidade de etiquetas"),
                                                      QString::number(ultimaQtdEtiquetas_), false);
        const std::optional<int> qtd = QuantidadeEtiquetas(texto);
        if (!qtd) {
            ui::ShowMessage(QStringLiteral("Quantidade invalida, digite uma quantidade valida."));
            return;
        }
        // Only an accepted quantity is remembered: after 12 the next prompt offers 12, while an
        // invalid entry leaves the earlier number.
        ultimaQtdEtiquetas_ = *qtd;
        TServicoProduto::Etiquetas(qryProdutos, Dados->cdsProduto, *qtd);
        ui::ShowMessage(QStringLiteral("Etiquetas enviadas para fila de impressão!"));
    } catch (const std::exception& e) {
        ui::ShowMessage(QStringLiteral("Falha: \r\n") + QString::fromUtf8(e.what()));
    }
}

void TFrmCadProduto::EnviarEncarte() {
    // Unlike the labels, this does not save first: an unsaved row is taken as it stands, and an
    // empty query is accepted only while a row is being edited.
    if (!qryProdutos.Active() || (qryProdutos.IsEmpty() && !editando())) return;
    try {
        TServicoProduto::Encarte(qryProdutos, Dados->cdsEncarte);
        ui::ShowMessage(QStringLiteral("Etiquetas enviadas para fila de impressão!"));
    } catch (const std::exception& e) {
        ui::ShowMessage(QStringLiteral("Falha: \r\n") + QString::fromUtf8(e.what()));
    }
}

// With the query closed or no readable picture, the pixmap stays null and setting it clears the
// label.
void TFrmCadProduto::mostraFoto() {
    QPixmap foto;
    if (qryProdutos.Active()) foto.loadFromData(qryProdutos.FieldByName("FOTO").AsBytes());
    imgFoto->setPixmap(foto);
}

void TFrmCadProduto::CarregaFoto(const QString& arquivo) {
    QImage imagem;
    // The JPG format is demanded of the content, whatever the file's extension. The exception
    // leaves before the row is touched, so the old picture stays.
    if (!imagem.load(arquivo, "JPG"))
        throw Exception(QStringLiteral("* Somente imagens no formato .jpg ou .jpeg"));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Scaling without an aspect mode stretches the image to the exact square: 640 by 480 becomes
    // 128 by 128. The row holds this re-encoded copy, not the original file.
    imagem.scaled(128, 128).save(&buffer, "JPG");
    emEdicao();
    qryProdutos.FieldByName("FOTO").SetValue(bytes);
    mostraFoto();
}

void TFrmCadProduto::EscolheFoto() {
    if (!editando()) return;
    QFileDialog dialogo(this, QString(), QString(),
                        QStringLiteral("* Somente imagens no formato .jpg ou .jpeg (*.jpg *.jpeg)"));
    dialogo.setFileMode(QFileDialog::ExistingFile);
    if (ui::ExecModal(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return;
    CarregaFoto(dialogo.selectedFiles().first());
}

void TFrmCadProduto::LimparFoto() {
    emEdicao();
    qryProdutos.FieldByName("FOTO").Clear();
    mostraFoto();
}

// Posting at once takes the query out of insert state, so abreDetalhes will not skip it as
// pending.
void TFrmCadProduto::IncluiGrade() {
    qryGrade.Append();
    qryGrade.Post();
}

void TFrmCadProduto::IncluiComposicao() {
    bool ok = false;
    const int codigo = edtCompCodigo->text().trimmed().toInt(&ok);
    // Checked before Append, so a wrong code leaves no pending row behind.
    if (!ok || !qryProd.Locate("CODIGO", codigo)) {
        ui::ShowMessage(QStringLiteral("Produto não encontrado!"));
        return;
    }
    qryComposicao.Append();
    qryComposicao.FieldByName("ID_PRODUTO").SetAsInteger(codigo);
    // Accepts a decimal comma: 1,5 is read as 1.5. Blank, unreadable, zero or negative input sets
    // no quantity here.
    const double qtd = edtCompQtd->text().trimmed().replace(',', '.').toDouble(&ok);
    if (ok && qtd > 0) qryComposicao.FieldByName("QUANTIDADE").SetAsFloat(qtd);
    try {
        qryComposicao.Post();
    } catch (...) {
        // Without the Cancel a refused row would stay pending in the grid; the error still goes on
        // to the caller.
        qryComposicao.Cancel();
        throw;
    }
    // Only the code is cleared, so the quantity stays for the next item.
    edtCompCodigo->clear();
}

void TFrmCadProduto::IncluiSerial() {
    // the serial rows refer to the stored product: a new one is stored first
    if (qryProdutos.State() == data::TDataSetState::dsInsert) {
        // This happens before the number is asked, so the product remains stored even if the
        // prompt is left blank. Edit then resumes editing, and cancelling the screen later
        // discards only the changes made after this point.
        servico_->Gravar(qryProdutos);
        qryProdutos.Edit();
    }
    const QString numero = ui::Messages().InputBox(QStringLiteral("Serial"),
                                                   QStringLiteral("Número de Série"), QString(), false);
    if (numero.trimmed().isEmpty()) return;
    qrySerial.Append();
    qrySerial.FieldByName("NUMERO_SERIE").SetAsString(numero.trimmed());
    try {
        qrySerial.Post();
    } catch (...) {
        qrySerial.Cancel();
        throw;
    }
}

void TFrmCadProduto::keyPressEvent(QKeyEvent* e) {
    // Esc is kept from QDialog, whose own handling would close the form without asking.
    if (e->key() != Qt::Key_Escape) return QDialog::keyPressEvent(e);
    e->accept();
    // Compares addresses to tell whether this is the very event that eventFilter marked in the
    // composition grid.
    const bool daGrade = e == escDaComposicao_;
    // Cleared at once, because a later event could be created at the same address and be mistaken
    // for this one.
    escDaComposicao_ = nullptr;
    if (daGrade) return; // the composition grid's own Esc
    if (ui::MessageBox(QStringLiteral("Tem Certeza de que deseja sair da tela?"),
                       QStringLiteral("Confirmação"), ui::TMsgButtons::mbYesNo,
                       ui::TMsgIcon::mtConfirmation) == ui::TModalResult::mrYes)
        Protegido([this] { done(QDialog::Rejected); });
}

bool TFrmCadProduto::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress && o == imgFoto) {
        Protegido([this] { EscolheFoto(); });
        return true;
    }
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    auto* w = qobject_cast<QWidget*>(o);
    // Covers the grid and the cell editors inside it. grdComposicao must exist before any watched
    // control receives a key.
    const bool naComposicao = w && (w == grdComposicao || grdComposicao->isAncestorOf(w));
    switch (k->key()) {
    case Qt::Key_F5:
        // Returning true keeps the key from the control, so F5 saves from whichever watched
        // control has the focus.
        Protegido([this] { Salvar(); });
        return true;
    case Qt::Key_Escape:
        // answered when it reaches the form (keyPressEvent), unless it started in the grid
        if (naComposicao) {
            // Records both the event and the widget it started in; the key still goes to the grid,
            // which may use it to leave a cell.
            escDaComposicao_ = e;
            escAlvo_ = w;
        } else if (!(e == escDaComposicao_ && w && escAlvo_ && w->isAncestorOf(escAlvo_))) {
            escDaComposicao_ = nullptr; // another key press, not the grid's passing up
        }
        return false;
    case Qt::Key_F2:
        if (o == cbGrupo || o == cbUnidade || o == cbMarca) {
            Protegido([&] {
                AbreCadastro(o == cbGrupo ? "MnGrupo" : o == cbUnidade ? "MnUnidades" : "MnMarca");
            });
            return true;
        }
        // F2 in either CST edit, internal or external, opens the ICMS table instead of a register.
        if (o == edtCST || o == edtCSTExterno) {
            TFrmTabela::Mostra();
            return true;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter moves on to the next control, and returning true keeps the lookup from handling
        // the key itself.
        if (o == cbGrupo || o == cbUnidade || o == cbMarca || o == cbNCM || o == cbCEST) {
            focusNextChild();
            return true;
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(o, e);
}

} // namespace qelt::registers

// The 2.0 sale screen's item entry, its item grid with "-" and "+" per row, removal,
// discount, price tables and the scale. The rules are the sale engine's.
#include "core/EtiquetaBalanca.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "pos/venda/Balanca.h"
#include "pos/venda/ConsultasTelaVenda.h"
#include "pos/venda/RegrasVenda.h"
#include "pos/venda/ServicoVendaPDV2.h"
#include "pos/venda/screens/AjudaPDV2.h"
#include "pos/venda/screens/DispositivosPDV.h"
#include "pos/venda/screens/EntradaDireta.h"
#include "pos/venda/screens/FrmItemDialogos.h"
#include "pos/venda/screens/FrmPDVNovo.h"
#include "pos/venda/screens/TelasVenda.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPixmap>

namespace qelt::pos {

using core::Dados;

namespace {

// Takes a product from typed text to a stored sale item and shows the sale's items. Typing
// searches by description and Enter resolves codes and scale labels; both fill busca_ and
// linhaBusca_, from which the quantity, price and total fields are set. Weighing and the grade and
// serial prompts come next, then Adiciona reads the fields back and hands the item to the sale
// service. The grid is not edited in place: after a change mostraItens reloads it from the
// database. PesquisaProduto mutes the search while code sets the text, and ehCaixaRapido decides
// whether Enter adds at once or stops at quantity and price.
QString valorItemPDV2(double v) {
    return br::FormataReaisSemMilhar(v);
}

// The cell can be selected but lacks the editable flag, so the grid cannot drift from the stored
// rows by typing.
QTableWidgetItem* celulaPDV2(const QString& t) {
    auto* i = new QTableWidgetItem(t);
    i->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return i;
}

} // namespace

// Returns the entry fields to quantity 1 and price 0,00 and swaps the search list for the item
// grid. PesquisaProduto is off while the text is cleared, so no search starts. busca_ is left
// alone, which is why EnterProduto can still ask for the current product after an item has been
// added.
void TFrmPDV_Novo::limpaCampos(bool produto) {
    PesquisaProduto = false;
    if (produto) EdtProdutoP->clear();
    PesquisaProduto = true;
    edtQtd->setText(QStringLiteral("1"));
    edtPreco->setText(QStringLiteral("0,00"));
    lblTotalItem->setText(QStringLiteral("0,00"));
    grdBusca->hide();
    lblAchado->hide();
    lblMensagem->show();
    grdItens->show();
}

// The pointer leads into busca_ and holds only until preencheBusca replaces that list. It is null
// when nothing was found.
const TProdutoVenda* TFrmPDV_Novo::produtoAtual() const {
    return linhaBusca_ >= 0 && linhaBusca_ < busca_.size() ? &busca_[linhaBusca_] : nullptr;
}

// Returns the CODIGO kept in the first cell, not the item number shown there. With no current row
// the last one counts, and an empty grid gives 0, which callers treat as nothing to do.
int TFrmPDV_Novo::ItemAtual() const {
    const int r = grdItens->currentRow() >= 0 ? grdItens->currentRow() : grdItens->rowCount() - 1;
    if (r < 0 || !grdItens->item(r, 0)) return 0;
    return grdItens->item(r, 0)->data(Qt::UserRole).toInt();
}

void TFrmPDV_Novo::mostraItens() {
    // The selection is remembered by CODIGO, because row positions shift when items are removed.
    // It must be read before the rows are cleared.
    const int atual = ItemAtual();
    data::TQuery q(&Dados->Conexao);
    q.SetSQL(
        "SELECT CODIGO, ITEM, ID_PRODUTO, PRODUTO, ACRESCIMO, VDESCONTO, UNIDADE, QTD, PRECO, VALOR_ITEM "
        "FROM VENDAS_DETALHE WHERE FKVENDA = :CODIGO ORDER BY ITEM");
    q.ParamByName("CODIGO").SetAsInteger(venda_);
    q.Open();
    // Signals are blocked so that the rebuild does not fire selection changes on half-filled rows.
    // The photo is therefore refreshed explicitly at the end.
    grdItens->blockSignals(true);
    grdItens->setRowCount(0);
    int voltar = -1;
    for (q.First(); !q.Eof(); q.Next()) {
        const int r = grdItens->rowCount();
        grdItens->insertRow(r);
        auto* item = celulaPDV2(q.FieldByName("ITEM").AsString());
        const int codigo = q.FieldByName("CODIGO").AsInteger();
        item->setData(Qt::UserRole, codigo);
        if (codigo == atual) voltar = r;
        grdItens->setItem(r, 0, item);
        grdItens->setItem(r, 1, celulaPDV2(q.FieldByName("ID_PRODUTO").AsString()));
        grdItens->setItem(r, 2, celulaPDV2(q.FieldByName("PRODUTO").AsString()));
        grdItens->setItem(r, 3, celulaPDV2(valorItemPDV2(q.FieldByName("ACRESCIMO").AsFloat())));
        grdItens->setItem(r, 4, celulaPDV2(valorItemPDV2(q.FieldByName("VDESCONTO").AsFloat())));
        grdItens->setItem(r, 5, celulaPDV2(q.FieldByName("UNIDADE").AsString()));
        grdItens->setItem(r, 7, celulaPDV2(FormataValor(q.FieldByName("QTD").AsFloat())));
        grdItens->setItem(r, 9, celulaPDV2(valorItemPDV2(q.FieldByName("PRECO").AsFloat())));
        grdItens->setItem(r, 10, celulaPDV2(valorItemPDV2(q.FieldByName("VALOR_ITEM").AsFloat())));
        for (const auto& [coluna, texto] : {std::pair{6, "Del (-)"}, std::pair{8, "Ad (+)"}}) {
            auto* b = new QPushButton(QString::fromLatin1(texto));
            // The buttons take no focus, so a click leaves the keyboard in the product field.
            b->setFocusPolicy(Qt::NoFocus);
            const bool mais = coluna == 8;
            // Capturing the row number works because the rows and their buttons are rebuilt
            // together after each change. The click selects that row first, since Aumenta and
            // Diminui act on the current item.
            connect(b, &QPushButton::clicked, this, [this, r, mais] {
                grdItens->setCurrentCell(r, 0);
                protegido([this, mais] { mais ? Aumenta() : Diminui(); });
            });
            grdItens->setCellWidget(r, coluna, b);
        }
    }
    // The last row in the highlight colour with white text.
    const int ultimo = grdItens->rowCount() - 1;
    if (ultimo >= 0)
        for (int c = 0; c < grdItens->columnCount(); ++c)
            if (QTableWidgetItem* i = grdItens->item(ultimo, c)) {
                i->setBackground(palette().color(QPalette::Highlight));
                i->setForeground(Qt::white);
            }
    // If the remembered item is gone, the last row is selected. On an empty grid both values are
    // -1, which leaves no current cell.
    grdItens->setCurrentCell(voltar >= 0 ? voltar : ultimo, 0);
    grdItens->blockSignals(false);
    lblItens->setText(QString::number(grdItens->rowCount())); // lines, not units
    // The total comes from the service's sum for the sale, not from adding up the cells.
    lblTotal->setText(valorItemPDV2(servico_->Soma(venda_).Total));
    lblVenda->setText(QString::number(venda_));
    lblVendedor->setText(NomeVendedorVenda(Dados->Conexao, venda_));
    mostraFoto();
}

void TFrmPDV_Novo::mostraFoto() {
    QPixmap p;
    const int r = grdItens->currentRow();
    if (r >= 0 && grdItens->item(r, 1)) {
        data::TQuery f(&Dados->Conexao);
        f.SetSQL("select p.foto from produto p where p.codigo = :codigo");
        f.ParamByName("codigo").SetAsInteger(grdItens->item(r, 1)->text().toInt());
        f.Open();
        if (!f.IsEmpty()) p.loadFromData(f.FieldByName("FOTO").AsBytes());
    }
    // Without a usable product photo the company logo is shown, provided the company query is open
    // and has a record. A null pixmap is passed on unscaled and simply empties the picture.
    if (p.isNull() && Dados->qryEmpresa.Active() && !Dados->qryEmpresa.IsEmpty())
        p.loadFromData(Dados->qryEmpresa.FieldByName("LOGOMARCA").AsBytes());
    imgProduto->setPixmap(p.isNull() ? p : p.scaled(imgProduto->size(), Qt::KeepAspectRatio));
    imgProduto->setProperty("foto", r >= 0 && !p.isNull());
}

// The grid rows follow the order of busca_, because linhaBusca_ serves as index for both. An empty
// result sets it to -1, so no product from an earlier search remains current.
void TFrmPDV_Novo::preencheBusca(const QList<TProdutoVenda>& r) {
    busca_ = r;
    linhaBusca_ = r.isEmpty() ? -1 : 0;
    grdBusca->setRowCount(0);
    for (const TProdutoVenda& v : r) {
        const int i = grdBusca->rowCount();
        grdBusca->insertRow(i);
        grdBusca->setItem(i, 0, celulaPDV2(QString::number(v.Codigo)));
        grdBusca->setItem(i, 1, celulaPDV2(v.CodBarra));
        grdBusca->setItem(i, 2, celulaPDV2(v.Descricao));
        grdBusca->setItem(i, 3, celulaPDV2(v.Unidade));
        grdBusca->setItem(i, 4, celulaPDV2(FormataValor(v.QtdAtual)));
        grdBusca->setItem(i, 5, celulaPDV2("R$ " + br::FormataReaisSemMilhar(v.VirtualPreco)));
    }
    if (linhaBusca_ >= 0) grdBusca->selectRow(0);
}

void TFrmPDV_Novo::buscaViva() {
    const QString t = EdtProdutoP->text();
    // Without a "*" in the text the quantity falls back to 1, so one entered for an earlier
    // product does not carry over. This happens even while PesquisaProduto is off.
    if (!t.contains('*')) edtQtd->setText(QStringLiteral("1"));
    grdBusca->hide();
    lblAchado->hide();
    lblMensagem->show();
    grdItens->show();
    if (!PesquisaProduto) return;
    const TTextoEntrada e = LerTextoEntrada(t);
    if (e.Texto.isEmpty()) return;
    grdItens->hide();
    grdBusca->show();
    lblMensagem->hide();
    lblAchado->show();
    // A digits-only text is not searched while typing; EnterProduto looks it up as a code or label
    // on Enter.
    if (e.Pesquisa.isEmpty() || e.SoDigitos()) return;
    preencheBusca(servico_->PesquisaDescricao(e.Pesquisa, QuantidadeDaEntrada(e, edtQtd->text())));
    if (const TProdutoVenda* p = produtoAtual()) {
        lblAchado->setText(p->Descricao);
        // The entry mode is set before the fields are filled, and travaPreco comes last to decide
        // whether the price just written may be edited.
        modoEntrada();
        preenche();
        travaPreco();
    }
}

// Fills quantity, price and total for the current product. Normally the total is quantity times
// price: 3 at 4,50 gives 13,50. A scale label without a typed quantity goes to the second half
// instead, where quantity and total come from the label.
void TFrmPDV_Novo::preenche() {
    const TProdutoVenda* pr = produtoAtual();
    if (!pr) return;
    const QString t = EdtProdutoP->text();
    const TTextoEntrada e = LerTextoEntrada(t);
    const bool balanca = !pr->PrefixoBalanca.trimmed().isEmpty() && !t.isEmpty() &&
                         t.left(1) == servico_->Config().PrefixoBalanca;
    if (!balanca || e.TemQuantidade) {
        double q = LerNumero(edtQtd->text(), 1);
        if (e.TemQuantidade) {
            double lida = 0;
            // A typed quantity is read strictly and a bad one throws, instead of quietly becoming
            // 1 as the lenient LerNumero would make it.
            if (!LerNumeroEstrito(e.Quantidade, lida))
                throw Exception(QString::fromUtf8("Não foi possível Selecionar Produto!"));
            q = lida;
            edtQtd->setText(e.Quantidade);
        }
        double preco = pr->VirtualPreco;
        edtPreco->setText(br::FormataReaisSemMilhar(preco));
        // For a label of a product sold by grade, the chosen grade's price replaces the product's,
        // but only if it is above zero.
        if (balanca && pr->Grade == "S" && FGrade > 0) {
            const double pg = PrecoGradePDV(Dados->Conexao, FGrade);
            if (pg > 0) {
                preco = pg;
                edtPreco->setText(br::FormataReaisSemMilhar(preco));
            }
        }
        lblTotalItem->setText(br::FormataReaisSemMilhar(ArredondaABNT(q * preco)));
        return;
    }
    const TLeituraEtiqueta l =
        LerEtiquetaBalanca(t, servico_->Config().ModeloBalanca, pr->Unidade, pr->VirtualPreco);
    // A label that cannot be read leaves the fields as they were. Otherwise the total shown is the
    // label's own, not a product of the rounded figures on screen.
    if (!l.Lida) return;
    edtPreco->setText(br::FormataReaisSemMilhar(pr->VirtualPreco));
    lblTotalItem->setText(br::FormataReaisSemMilhar(l.Total));
    edtQtd->setText(FormataValor(l.Quantidade, 3));
}

// True means the entry may go on, either because no weighing is needed or because a weight was
// read. False comes only after the user has been told why, and the caller must then drop the
// entry.
bool TFrmPDV_Novo::pesa() {
    const TProdutoVenda* pr = produtoAtual();
    const QString t = EdtProdutoP->text();
    // a label carries its weight and a typed "peso*produto" is the weight: nothing to read
    if (!pr || t.size() == 13 || t.contains('*') || pr->ProdutoPesado != "S" ||
        servico_->Config().LerPeso != "S")
        return true;
    // never a weighed item at the quantity 1 it did not weigh
    if (!VIZeBAL1.Ativo()) {
        ui::ShowError(AvisoSemPeso(false, {}, pr->Descricao));
        return false;
    }
    const QString tempo = CampoTerminalPDV(Dados->Conexao, Dados->NomeTerminal, "TIMEOUT_BAL");
    // The terminal's timeout is in seconds and may have decimals: "2,5" gives 2500 ms. Blank or
    // unreadable text gives 1000 ms.
    const int ms = tempo.trimmed().isEmpty() ? 1000 : int(LerNumero(tempo, 1) * 1000);
    // Only a weight above zero counts as a reading. Storing it in the quantity field is PesoLido's
    // part.
    if (VIZeBAL1.LePeso(ms) > 0) return true;
    ui::ShowError(AvisoSemPeso(true, MensagemBalanca(VIZeBAL1.UltimoPesoLido), pr->Descricao));
    return false;
}

void TFrmPDV_Novo::PesoLido(double peso, const QByteArray&) {
    // the reading's faults are told by the step that asked for it
    if (peso > 0) edtQtd->setText(FormataValor(peso, 4));
}

void TFrmPDV_Novo::ConfiguraBalanca() {
    if (empresaPDV("LER_PESO") != "S") return;
    ConfiguraBalancaTerminal(VIZeBAL1);
}

// Applies only when quick checkout is configured; otherwise ehCaixaRapido keeps its value. A
// product with a variable price switches to "N", so that the cashier gets to type the price, and
// the next ordinary product switches back to "S".
void TFrmPDV_Novo::modoEntrada() {
    const TProdutoVenda* pr = produtoAtual();
    if (!pr || servico_->Config().CaixaRapido != "S") return;
    if (pr->PrecoVariavel == "S") {
        ehCaixaRapido = "N";
        edtPreco->setReadOnly(false);
    } else {
        ehCaixaRapido = "S";
    }
}

void TFrmPDV_Novo::travaPreco() {
    // Must come first, because the lock below reads the mode it sets.
    modoEntrada();
    const TConfigPDV& cfg = servico_->Config();
    if (cfg.CaixaRapido != "S") return;
    edtPreco->setReadOnly(ehCaixaRapido != "N");
    const TProdutoVenda* pr = produtoAtual();
    // With a product and some text present, this overrides the lock set above. A fixed-price
    // product with BloquearPreco other than "S" ends up editable, although the quick mode had just
    // locked the price.
    if (pr && pr->Codigo != 0 && !EdtProdutoP->text().isEmpty())
        edtPreco->setReadOnly(pr->PrecoVariavel == "S" ? false : cfg.BloquearPreco == "S");
}

// Handles Enter in three ways: digits are looked up as a code or scale label, other text takes the
// product already found by the live search, and an empty field goes to payment.
void TFrmPDV_Novo::EnterProduto() {
    if (EdtProdutoP->isReadOnly() || !EdtProdutoP->isEnabled()) return;
    const TTextoEntrada e = LerTextoEntrada(EdtProdutoP->text());
    if (e.Texto.startsWith('*')) return;
    // Grade and serial belong to one item only. They are reset here so that the previous product's
    // choice is not stored with this one.
    FGrade = -1;
    vSerie = QStringLiteral("0");
    PodeAtualizarEstoque = true;
    bool direta = false;
    if (e.SoDigitos()) {
        const double q = QuantidadeDaEntrada(e, edtQtd->text());
        // Digits count as a scale label only with the configured prefix, at least 13 digits and no
        // "*". The label is validated before the search, so a bad one gets its own message instead
        // of "not found".
        const bool balanca = EdtProdutoP->text().left(1) == servico_->Config().PrefixoBalanca &&
                             e.Pesquisa.size() >= 13 && !e.Texto.contains('*');
        if (balanca) {
            const core::TEtiquetaLida l = core::LeEtiqueta(e.Pesquisa, servico_->Config().ModeloBalanca);
            if (!l.Valida) {
                ui::ShowMessage(l.Erro);
                focaProduto();
                return;
            }
        }
        const auto r =
            balanca ? servico_->PesquisaBalanca(e.Pesquisa, q) : servico_->PesquisaCodigo(e.Pesquisa, q);
        preencheBusca(r);
        if (r.isEmpty()) {
            ui::ShowMessage(QStringLiteral("Produto não encontrado!"));
            if (ehCaixaRapido != "S") edtQtd->setFocus();
            return;
        }
        // Weighing comes before preenche, which calculates the total from the quantity field the
        // scale has filled.
        if (!pesa()) {
            focaProduto();
            return;
        }
        preenche();
        direta = EntradaDireta(e, r) || (balanca && EtiquetaDireta(r));
    } else if (!e.Texto.isEmpty()) {
        if (!produtoAtual()) return;
        if (ehCaixaRapido != "S") {
            // The typed fragment is replaced by the full description with the search muted, so the
            // result list and its selected row stay as they are.
            PesquisaProduto = false;
            EdtProdutoP->setText(produtoAtual()->Descricao);
            PesquisaProduto = true;
        }
        if (!pesa()) {
            focaProduto();
            return;
        }
        preenche();
    } else {
        limpaCampos();
        Pagar();
        return;
    }
    modoEntrada();
    const TProdutoVenda* pr = produtoAtual();
    // In normal mode the prompts only collect grade and serial. The item is then added at once if
    // the entry was direct, or later through the quantity and price fields.
    if (ehCaixaRapido != "S") {
        if (pr->Grade == "S") promptGrade(false);
        if (pr->Serial == "S" && !promptSerial(false)) return;
        if (direta) {
            SaiPreco();
            return;
        }
        edtQtd->setFocus();
        return;
    }
    // In quick mode the prompt adds the item itself once it closes. A product with neither grade
    // nor serial is added straight away.
    if (pr->Grade == "S") {
        promptGrade(true);
    } else if (pr->Serial == "S") {
        promptSerial(true);
    } else {
        focaProduto(); // weighed above
        travaPreco();
        Adiciona();
    }
    // Adiciona keeps the text when price or quantity is refused. In quick mode it is cleared here
    // for products without a grade, so that the next code does not join onto the old one.
    if (produtoAtual() && produtoAtual()->Grade == "N") {
        PesquisaProduto = false;
        EdtProdutoP->clear();
        PesquisaProduto = true;
    }
}

void TFrmPDV_Novo::promptGrade(bool adicionar) {
    FGrade = -1;
    TFrmGrade g(this, produtoAtual()->Codigo, this);
    ui::ExecModal(g);
    FGrade = g.idGrade;
    const double preco = PrecoGradePDV(Dados->Conexao, FGrade);
    // A grade with its own price replaces the one preenche wrote, so this prompt has to run after
    // it: quantity 2 at 15,00 shows 30,00. Without a grade price the product's stays. Adiciona
    // later reads the price from the field.
    if (preco > 0) {
        edtPreco->setText(br::FormataReaisSemMilhar(preco));
        lblTotalItem->setText(FormataValor(ArredondaABNT(LerNumero(edtQtd->text(), 1) * preco)));
    }
    focaProduto();
    if (adicionar) Adiciona();
}

bool TFrmPDV_Novo::promptSerial(bool adicionar) {
    vSerie = QStringLiteral("0");
    TfrmSerial s(this);
    ui::ExecModal(s);
    // The typed serial is looked up for this product, and vSerie keeps the number found, not the
    // typed text. Adiciona turns it back into an integer.
    vSerie = QString::number(servico_->BuscaSerial(produtoAtual()->Codigo, s.edtSerial->text()));
    focaProduto();
    if (adicionar) Adiciona();
    return true;
}

// The last step of normal entry. The total is only for display, as Adiciona reads quantity and
// price from the fields again.
void TFrmPDV_Novo::SaiPreco() {
    const double q = LerNumero(edtQtd->text(), 1), preco = LerNumero(edtPreco->text(), 0);
    lblTotalItem->setText(br::FormataReaisSemMilhar(ArredondaABNT(q * preco)));
    focaProduto();
    Adiciona();
}

void TFrmPDV_Novo::Adiciona() {
    const TTextoEntrada e = LerTextoEntrada(EdtProdutoP->text());
    const TProdutoVenda* pr = produtoAtual();
    // Nothing is added without text, a current product and an open sale. A text starting with "*"
    // is still an unfinished entry.
    if (e.Texto.startsWith('*') || e.Texto.isEmpty() || !pr || venda_ <= 0) {
        focaProduto();
        return;
    }
    TItemVenda i;
    i.Venda = venda_;
    i.Produto = *pr;
    i.Quantidade = LerNumero(edtQtd->text(), 1);
    i.Preco = LerNumero(edtPreco->text(), 0);
    i.FkGrade = FGrade;
    i.IdSerial = vSerie.toInt();
    i.TelaAtual = Dados->Tela;
    try {
        servico_->AdicionaItem(i);
    } catch (const EItemRecusado& x) {
        switch (x.Recusa()) {
        // A refused price or quantity keeps the fields, so the user can correct the value. The
        // other refusals clear the entry.
        case TRecusaItem::Preco:
        case TRecusaItem::Quantidade:
            break;
        case TRecusaItem::Nfce:
        case TRecusaItem::EstoqueNegativo:
        case TRecusaItem::EstoqueInsuficiente:
            limpaCampos();
            break;
        case TRecusaItem::VendaEncerrada: // finished elsewhere: this screen goes on with its own
            limpaCampos();
            if (!x.Message().isEmpty()) ui::ShowMessage(x.Message());
            VendaExiste();
            focaProduto();
            return;
        default:
            limpaCampos();
        }
        focaProduto();
        if (!x.Message().isEmpty()) ui::ShowMessage(x.Message());
        return;
    }
    limpaCampos();
    focaProduto();
    mostraItens();
    // mostraItens restores the earlier selection, so the new item, which is the last row, has to
    // be selected afterwards.
    grdItens->setCurrentCell(grdItens->rowCount() - 1, 0);
}

// The item is read before pending events are processed, so the change applies to the row that was
// current when the key or button was used.
void TFrmPDV_Novo::Aumenta() {
    const int item = ItemAtual();
    if (item <= 0) return;
    QCoreApplication::processEvents();
    TServicoVendaPDV2(contexto_.Sessao()).Aumenta(item);
    mostraItens();
    focaProduto();
}

void TFrmPDV_Novo::Diminui(bool removeNoUm) {
    const int item = ItemAtual();
    if (item <= 0) return;
    QCoreApplication::processEvents();
    const double qtd = TServicoVendaPDV2(contexto_.Sessao()).Diminui(item);
    mostraItens();
    focaProduto();
    // The removal question follows only when the caller asked for it and the service returned
    // exactly 1. The grid has been reloaded by then, and ExcluirItem looks up the current item
    // anew.
    if (removeNoUm && qtd == 1) ExcluirItem();
}

void TFrmPDV_Novo::ExcluirItem() {
    TRotuloAtalho* r = Ajuda->Rotulo(TComandoPDV2::ExcluirItem);
    if (r->isHidden() || !r->isEnabled()) return;
    const int item = ItemAtual();
    if (item > 0) {
        // Uses the same fallback to the last row as ItemAtual, so the question names the item that
        // will be removed.
        const int linha = grdItens->currentRow() >= 0 ? grdItens->currentRow() : grdItens->rowCount() - 1;
        TServicoComandosVenda c(contexto_.Sessao());
        const QString aviso = c.AvisoNfce(venda_, TModoAvisoNfce::ExcluirItem);
        const QString pergunta = "Deseja excluir produto?\r\n" + grdItens->item(linha, 0)->text() + "-" +
                                 grdItens->item(linha, 2)->text() + "\r\n" + aviso;
        // The conditions run from left to right: the user confirms first, and the supervisor
        // dialog opens only if EXCLUI_PDV is "S" and the user is not a supervisor.
        if (ui::AskYesNo(pergunta, QStringLiteral("Confirmação")) &&
            (empresaPDV("EXCLUI_PDV") != "S" || Dados->eSupervisor || aprovado())) {
            try {
                c.RemoveItem({item, Dados->vUsuario});
            } catch (const Exception& e) {
                ui::ShowError(e.Message());
            }
        }
    }
    mostraItens();
    focaProduto();
}

void TFrmPDV_Novo::DescontoItem() {
    TRotuloAtalho* r = Ajuda->Rotulo(TComandoPDV2::Desconto);
    if (!r->isEnabled() || QtdItens() == 0 || empresaPDV("DESCONTO_ITEM_PDV") != "S") return;
    const int item = ItemAtual();
    // within the maximum no supervisor is asked: the cap's own prompt asks above it
    if (item <= 0) return;
    // The company's maximum and the approval callback go along with the request. False means there
    // is nothing to redraw.
    if (!DescontoItemVenda(contexto_, this, item, true, empresaPDV("DESCONTO_MAXIMO").toDouble(),
                           [this](bool sempre) { return aprovado(sempre); }))
        return;
    mostraItens();
    focaProduto();
}

void TFrmPDV_Novo::TabelaPreco() {
    // Changing the table re-prices items already entered, so that needs a supervisor. On an empty
    // sale it is free.
    if (QtdItens() > 0 && !Dados->eSupervisor && !aprovado()) return;
    const QVariantMap r = AbreTelaVenda(contexto_, "TfrmTabelaPDV", this);
    const int tabela = r.value("idTabela").toInt();
    if (tabela > 0) {
        lblTabela->setText(r.value("vNome").toString());
        const int i = cbTabela->findData(tabela);
        // Setting the combo does not re-price by itself, as the event filter does that only when
        // the combo loses focus. The call below therefore does it explicitly. A table missing from
        // the combo is applied all the same.
        if (i >= 0) cbTabela->setCurrentIndex(i);
        idTabela = tabela;
        if (QtdItens() > 0) TServicoComandosVenda(contexto_.Sessao()).RepreciaTabela(venda_, idTabela);
        mostraItens();
    }
    focaProduto();
}

void TFrmPDV_Novo::BuscaAvancada() {
    grdBusca->hide();
    lblAchado->hide();
    lblMensagem->show();
    grdItens->show();
    if (!TelaVendaDisponivel("TfrmSearchProduto")) {
        AbreTelaVenda(contexto_, "TfrmSearchProduto", this); // says it is not available yet
        focaProduto();
        return;
    }
    const QString descricao =
        AbreTelaVenda(contexto_, "TfrmSearchProduto", this).value("vDescricao").toString();
    if (descricao.isEmpty()) {
        ui::ShowMessage(QString::fromUtf8("Produto não encontrado!"));
        focaProduto();
        return;
    }
    const QString t = EdtProdutoP->text();
    EdtProdutoP->setText(t.startsWith('*') ? t + descricao : descricao);
    // Adiciona takes the product from the search results, not from the returned description, and
    // the quantity and price from the fields.
    Adiciona();
    limpaCampos();
    focaProduto();
}

void TFrmPDV_Novo::RemoverLeitor() {
    if (Ajuda->Rotulo(TComandoPDV2::RemoverLeitor)->isHidden()) return;
    // The callback lets the removal dialog refresh the grid behind it while it is still open.
    TFrmRemoveProduto r(
        *servico_, venda_, [this] { mostraItens(); }, this);
    ui::ExecModal(r);
    mostraItens();
    focaProduto();
}

} // namespace qelt::pos

// The classic sale screen's item entry: the product field read as code, scale label or
// search, price and quantity filled in, the size/colour and serial prompts, and the item
// added through the sale engine.
#include "core/EtiquetaBalanca.h"
#include "dados/Dados.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/ui/Dialogs.h"
#include "pos/mesas/screens/PaginasMesas.h"
#include "pos/venda/Balanca.h"
#include "pos/venda/ConsultasTelaVenda.h"
#include "pos/venda/RegrasVenda.h"
#include "pos/venda/screens/DispositivosPDV.h"
#include "pos/venda/screens/EntradaDireta.h"
#include "pos/venda/screens/FrmItemDialogos.h"
#include "pos/venda/screens/FrmPDV.h"

namespace qelt::pos {

using core::Dados;

// PesquisaProduto goes down around the clearing because buscaViva stops early while it is false,
// so the emptied box starts no search. With tudo false the product text stays. FGrade and vSerie
// are not touched; EnterProduto resets those.
void TFrmPDV::limpa(TPaginaVenda& p, bool tudo) {
    PesquisaProduto = false;
    if (tudo) p.Produto->clear();
    if (p.Obs) p.Obs->clear();
    PesquisaProduto = true;
    p.Qtd->setText(QStringLiteral("1"));
    p.Preco->setText(QStringLiteral("0,00"));
    p.Total->setText(QStringLiteral("0,00"));
    p.Busca->hide();
}

// Points into busca_, so the pointer is good only until that list is filled again. Null when no
// row is chosen or the row lies outside the list.
const TProdutoVenda* TFrmPDV::produtoAtual() const {
    return linhaBusca_ >= 0 && linhaBusca_ < busca_.size() ? &busca_[linhaBusca_] : nullptr;
}

// The rows already held serve as the offset. With pages of 150, 300 rows held ask for those from
// 300 on, while 170 held give 170 % 150 = 20: the last page came back short, so there is nothing
// more to read.
void TFrmPDV::maisLinhas(TPaginaVenda& p) {
    // A full page read so far: the next 150 rows of the same search.
    if (ultimaPesquisa_.isEmpty() || busca_.isEmpty() || busca_.size() % TServicoVenda::kLotePesquisa != 0)
        return;
    preencheBusca(p, servico_->PesquisaDescricao(ultimaPesquisa_, ultimaQuantidade_, busca_.size()), true);
}

// Text with letters is searched at once. Digits alone only open the list, because EnterProduto
// looks codes up itself. The quantity goes back to 1 unless a star is present, so an earlier
// product's quantity is not carried over.
void TFrmPDV::buscaViva(TPaginaVenda& p) {
    const QString t = p.Produto->text();
    if (!t.contains('*')) p.Qtd->setText(QStringLiteral("1"));
    p.Busca->hide();
    if (!PesquisaProduto) return;
    const TTextoEntrada e = LerTextoEntrada(t);
    if (e.Texto.isEmpty()) return;
    p.Busca->show();
    if (e.Pesquisa.isEmpty() || e.SoDigitos()) return;
    ultimaPesquisa_ = e.Pesquisa;
    ultimaQuantidade_ = QuantidadeDaEntrada(e, p.Qtd->text());
    preencheBusca(p, servico_->PesquisaDescricao(ultimaPesquisa_, ultimaQuantidade_));
    if (produtoAtual()) {
        modoEntrada();
        preenche(p);
        travaPreco(p);
    }
}

// Fills the boxes for the chosen row either from its price and a plain or typed quantity, or from
// the figures in a scale label. It reads the quantity box again on each call, so it can be
// repeated after a weight is written there.
void TFrmPDV::preenche(TPaginaVenda& p) {
    const TProdutoVenda* pr = produtoAtual();
    if (!pr) return;
    const QString t = p.Produto->text();
    const TTextoEntrada e = LerTextoEntrada(t);
    const bool balanca = !pr->PrefixoBalanca.trimmed().isEmpty() && !t.isEmpty() &&
                         t.left(1) == servico_->Config().PrefixoBalanca;
    const bool contador = p.Modo == "PDV";
    if (!balanca || e.TemQuantidade) {
        double q = LerNumero(p.Qtd->text(), 1);
        if (e.TemQuantidade) {
            double lida = 0;
            // A quantity before the star that is not a strict number ends the entry by exception,
            // before any box has been changed.
            if (!LerNumeroEstrito(e.Quantidade, lida))
                throw Exception(QStringLiteral("Não foi possível Selecionar Produto!"));
            q = lida;
            p.Qtd->setText(e.Quantidade);
        }
        const double preco = pr->VirtualPreco;
        p.Preco->setText(br::FormataReaisSemMilhar(preco));
        // Only the counter applies the ABNT rounding; other pages hand the plain product to the
        // formatter. SaiPreco makes the same distinction, so the two totals agree.
        p.Total->setText(br::FormataReaisSemMilhar(contador ? ArredondaABNT(q * preco) : q * preco));
        return;
    }
    const TLeituraEtiqueta l =
        LerEtiquetaBalanca(t, servico_->Config().ModeloBalanca, pr->Unidade, pr->VirtualPreco);
    if (!l.Lida) return;
    p.Preco->setText(br::FormataReaisSemMilhar(pr->VirtualPreco));
    // Model 3 shows up to 15 significant digits, so a quantity of 0.4567 appears as 0,4567.
    // adiciona reads these boxes back, so the format chosen here limits the precision of the item
    // it sends.
    if (servico_->Config().ModeloBalanca == 3) {
        p.Total->setText(QString::number(l.Total, 'g', 15).replace('.', ','));
        p.Qtd->setText(QString::number(l.Quantidade, 'g', 15).replace('.', ','));
    } else {
        p.Total->setText(br::FormataReaisSemMilhar(l.Total));
        p.Qtd->setText(FormataValor(l.Quantidade, 3));
    }
}

// True means the entry may go on, whether a weight was read or none was needed; false means the
// operator has been told and the entry must stop. Only the quantity box is written, so the caller
// has to run preenche afterwards.
bool TFrmPDV::pesa(TPaginaVenda& p) {
    const TProdutoVenda* pr = produtoAtual();
    const QString t = p.Produto->text();
    // a label carries its weight and a typed "peso*produto" is the weight: nothing to read
    if (!pr || t.size() == 13 || t.contains('*') || pr->ProdutoPesado != "S" ||
        servico_->Config().LerPeso != "S")
        return true;
    double peso = 0;
    QString falha;
    if (balanca_) {
        peso = balanca_->LePeso(2000);
    } else if (VIZeBAL1.Ativo()) {
        peso = VIZeBAL1.LePeso(2000);
        falha = MensagemBalanca(VIZeBAL1.UltimoPesoLido);
    } else {
        // never a weighed item at the quantity 1 it did not weigh
        ui::ShowError(AvisoSemPeso(false, {}, pr->Descricao));
        return false;
    }
    if (peso > 0) {
        p.Qtd->setText(FormataValor(peso, 3));
        return true;
    }
    ui::ShowError(AvisoSemPeso(true, falha, pr->Descricao));
    return false;
}

// On a quick till this chooses the mode product by product: a variable price sets ehCaixaRapido to
// N, which sends EnterProduto down the path with editable boxes, and the next fixed-price product
// sets it back to S.
void TFrmPDV::modoEntrada() {
    const TProdutoVenda* pr = produtoAtual();
    if (!pr || servico_->Config().CaixaRapido != "S") return;
    if (pr->PrecoVariavel == "S") {
        ehCaixaRapido = "N";
        for (QLineEdit* e : {TabPDV.Preco, TabHospedagem.Preco}) {
            e->setReadOnly(false);
            e->setFocusPolicy(Qt::StrongFocus);
        }
    } else {
        ehCaixaRapido = "S";
    }
}

void TFrmPDV::travaPreco(TPaginaVenda& p) {
    modoEntrada();
    const TConfigPDV& cfg = servico_->Config();
    if (cfg.CaixaRapido != "S") return;
    p.Preco->setReadOnly(ehCaixaRapido != "N");
    const TProdutoVenda* pr = produtoAtual();
    if (pr && pr->Codigo != 0 && !p.Produto->text().isEmpty())
        p.Preco->setReadOnly(pr->PrecoVariavel == "S" ? false : cfg.BloquearPreco == "S");
}

// Digits are looked up as a code or scale label, other text uses the row buscaViva already found,
// and an empty box goes on to payment. After the prompts the item is added at once or the focus
// moves to the next box.
void TFrmPDV::EnterProduto() {
    TPaginaVenda& p = Pagina();
    if (p.Produto->isReadOnly()) return;
    const TTextoEntrada e = LerTextoEntrada(p.Produto->text());
    if (e.Texto.startsWith('*')) return;
    pnlTroco->hide();
    // The previous item's size and serial must not pass to this one, since adiciona copies both
    // into the item it sends.
    FGrade = -1;
    vSerie = QStringLiteral("0");
    const bool rapido = ehCaixaRapido == "S";
    bool direta = false;
    try {
        if (e.SoDigitos()) {
            const double q = QuantidadeDaEntrada(e, p.Qtd->text());
            const bool balanca = p.Produto->text().left(1) == servico_->Config().PrefixoBalanca &&
                                 e.Pesquisa.size() >= 13 && !e.Texto.contains('*');
            if (balanca) {
                const core::TEtiquetaLida l = core::LeEtiqueta(e.Pesquisa, servico_->Config().ModeloBalanca);
                if (!l.Valida) throw Exception(l.Erro);
            }
            const auto r =
                balanca ? servico_->PesquisaBalanca(e.Pesquisa, q) : servico_->PesquisaCodigo(e.Pesquisa, q);
            if (r.isEmpty()) {
                ui::ShowMessage(QStringLiteral("Produto não encontrado!"));
                if (!rapido) (p.Modo == "PDV" ? p.Qtd : (p.Obs ? p.Obs : p.Qtd))->setFocus();
                return;
            }
            preencheBusca(p, r);
            preenche(p);
            // The first preenche sets the typed or label quantity, pesa may replace it with a
            // weight, and the second works out the total again: at a price of 10,00 a weight of
            // 0,500 turns 10,00 into 5,00.
            if (!pesa(p)) return;
            preenche(p);
            // a scanned bar code goes in at once on every page; the delivery's asks its notes first
            direta = p.Modo != "DELIVERY" && (EntradaDireta(e, r) || (balanca && EtiquetaDireta(r)));
        } else if (!e.Texto.isEmpty()) {
            if (!produtoAtual()) return;
            if (!rapido) {
                // The flag keeps the written description from starting a new search, which would
                // replace the list produtoAtual points into.
                PesquisaProduto = false;
                p.Produto->setText(produtoAtual()->Descricao);
                PesquisaProduto = true;
                p.Qtd->setText(QStringLiteral("1"));
            }
            if (!pesa(p)) return;
            preenche(p);
        } else {
            limpa(p);
            Pagar(); // Enter on an empty product field closes the sale, as on the 2.0 screen
            return;
        }
        modoEntrada();
        const TProdutoVenda* pr = produtoAtual();
        if (ehCaixaRapido == "S") {
            if (pr->Grade == "S") {
                promptGrade(p, true);
            } else if (pr->Serial == "S") {
                if (p.Modo == "PDV") promptSerial(p, true);
            } else {
                p.Produto->setFocus();
                travaPreco(p);
                adiciona(p);
            }
        } else {
            if (p.Modo == "PDV") {
                if (pr->Grade == "S") promptGrade(p, false);
                if (pr->Serial == "S" && !promptSerial(p, false)) return;
                if (direta) {
                    SaiPreco();
                    return;
                }
                p.Qtd->setFocus();
            } else if (direta) {
                SaiPreco();
                return;
            } else if (p.Obs) {
                p.Obs->setFocus();
            }
        }
    } catch (const Exception& x) {
        if (ehCaixaRapido == "S" && produtoAtual() && produtoAtual()->Grade == "N") limpa(p);
        ui::ShowError(x.Message());
        return;
    }
    if (ehCaixaRapido == "S" && produtoAtual() && produtoAtual()->Grade == "N") {
        PesquisaProduto = false;
        p.Produto->clear();
        if (p.Obs) p.Obs->clear();
        PesquisaProduto = true;
    }
}

// The price of the chosen size replaces the product's only when it is above zero and the size's
// quantity lookup gives zero or more. Writing it to the box is what makes it count, as adiciona
// takes the price from there.
void TFrmPDV::promptGrade(TPaginaVenda& p, bool adicionar) {
    FGrade = -1;
    TFrmGrade g(this, produtoAtual()->Codigo, this);
    ui::ExecModal(g);
    FGrade = g.idGrade;
    const double preco = servico_->QtdGrade(FGrade) >= 0 ? PrecoGradePDV(Dados->Conexao, FGrade) : 0;
    if (preco > 0) {
        p.Preco->setText(br::FormataReaisSemMilhar(preco));
        p.Total->setText(FormataValor(ArredondaABNT(LerNumero(p.Qtd->text(), 1) * preco)));
    }
    if (adicionar) adiciona(p);
}

bool TFrmPDV::promptSerial(TPaginaVenda& p, bool adicionar) {
    vSerie = QStringLiteral("0");
    TfrmSerial s(this);
    ui::ExecModal(s);
    vSerie = QString::number(servico_->BuscaSerial(produtoAtual()->Codigo, s.edtSerial->text()));
    if (adicionar) adiciona(p);
    return true;
}

void TFrmPDV::SaiPreco() {
    TPaginaVenda& p = Pagina();
    const double q = LerNumero(p.Qtd->text(), 1), preco = LerNumero(p.Preco->text(), 0);
    p.Total->setText(br::FormataReaisSemMilhar(p.Modo == "PDV" ? ArredondaABNT(q * preco) : q * preco));
    p.Produto->setFocus();
    try {
        adiciona(p);
    } catch (const Exception& x) {
        ui::ShowError(x.Message());
    }
}

// Builds the item from the boxes and not from the product's own price, so edited prices and
// weights are what is sold. Without a product, a text or an open sale it returns silently.
void TFrmPDV::adiciona(TPaginaVenda& p) {
    const TTextoEntrada e = LerTextoEntrada(p.Produto->text());
    const TProdutoVenda* pr = produtoAtual();
    // A delivery customer whose open sale is of another mode has no sale on this page.
    if (e.Texto.startsWith('*') || e.Texto.isEmpty() || !pr || venda_ <= 0) return;
    TItemVenda i;
    i.Venda = venda_;
    i.Produto = *pr;
    i.Quantidade = LerNumero(p.Qtd->text(), 1);
    i.Preco = LerNumero(p.Preco->text(), 0);
    i.Observacao = p.Obs ? p.Obs->text() : QString();
    i.FkGrade = FGrade;
    i.IdSerial = vSerie.toInt();
    i.FkMesa = mesaAtual();
    i.TelaAtual = Dados->Tela;
    int novo = 0;
    try {
        novo = servico_->AdicionaItem(i);
    } catch (const EItemRecusado& x) {
        switch (x.Recusa()) {
        case TRecusaItem::Preco:
        case TRecusaItem::Quantidade:
            break; // the fields stay for a correction
        case TRecusaItem::Nfce:
        case TRecusaItem::EstoqueNegativo:
        case TRecusaItem::EstoqueInsuficiente:
            limpa(p);
            break;
        case TRecusaItem::CaixaFechado:
            limpa(p);
            caixaFechadoFora(x.Message());
            return;
        case TRecusaItem::VendaEncerrada: // finished elsewhere: this screen goes on with its own
            limpa(p);
            if (!x.Message().isEmpty()) ui::ShowMessage(x.Message());
            VendaExiste();
            p.Produto->setFocus();
            return;
        default: // the entry had already given the field back before its checks
            PesquisaProduto = false;
            p.Produto->clear();
            if (p.Obs) p.Obs->clear();
            PesquisaProduto = true;
            p.Qtd->setText(QStringLiteral("1"));
        }
        p.Produto->setFocus();
        if (!x.Message().isEmpty()) ui::ShowMessage(x.Message());
        return;
    }
    // The item is stored by now. The boxes are emptied before the list is read and the ticket
    // printed, so that an error in either does not leave an entry that a second Enter would add
    // again.
    limpa(p);
    p.Produto->setFocus();
    mostraItens();
    // Each item rung up at a table goes to this terminal's receipt printer.
    if (p.Modo == "RESTAURANTE") mesas_->ImprimeItemMesa(novo);
}

} // namespace qelt::pos

/*
 * Reads what the operator types or scans, chooses the price, checks the item and builds the till
 * receipt lines, all from values passed in. For an item, the text is split into quantity and
 * search, the quantity selects the price in VirtualPreco, and ChecaItem compares that price with
 * the one asked. Scale labels take their own path and yield both quantity and total. No function
 * keeps state, and the day is a parameter wherever a promotion is judged.
 */
#include "pos/venda/RegrasVenda.h"

#include "core/EtiquetaBalanca.h"
#include "platform/brasil/Arredondamento.h"
#include "platform/brasil/Dinheiro.h"

#include <QLocale>
#include <cmath>

namespace qelt::pos {

namespace {

// A number as plain text: no trailing zeros, decimal comma ("10", "12,5").
QString numeroSimples(double v) {
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 prints as "0,3".
    return QString::number(v, 'g', 15).replace('.', ',');
}

} // namespace

QString FormataValor(double valor, int casas) {
    return QString::number(valor, 'f', casas).replace('.', ',');
}

// `valor` is written only on success, so on false the caller's number stands.
bool LerNumeroEstrito(const QString& texto, double& valor) {
    QString t = texto.trimmed();
    if (t.isEmpty()) return false;
    // One decimal mark at most; the fields carry no grouping.
    if (t.count(',') + t.count('.') > 1) return false;
    t.replace(',', '.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return false;
    valor = v;
    return true;
}

double LerNumero(const QString& texto, double padrao) {
    double v = 0;
    return LerNumeroEstrito(texto, v) ? v : padrao;
}

double ArredondaABNT(double valor, int casas) {
    return br::ArredondarABNT(valor, casas);
}

double TruncaPeso(double valor) {
    // Three decimals are kept: 1.2349 gives 1.234.
    return br::Truncar(valor, 3);
}

bool TTextoEntrada::SoDigitos() const {
    if (Pesquisa.isEmpty()) return false;
    // The range test takes ASCII digits only; QChar::isDigit would also accept those of other
    // scripts.
    for (QChar c : Pesquisa)
        if (c < '0' || c > '9') return false;
    return true;
}

TTextoEntrada LerTextoEntrada(const QString& texto) {
    TTextoEntrada e;
    e.Texto = texto.trimmed();
    const int i = e.Texto.indexOf('*');
    if (i < 0) {
        e.Pesquisa = e.Texto;
        return e;
    }
    // For "3*789" the star is at index 1, so Posicao is 3, Pesquisa "789" and Quantidade "3".
    e.Posicao = i + 2;
    e.Pesquisa = e.Texto.mid(i + 1);
    // With the star first, as in "*789", there is no typed quantity and the quantity field
    // decides.
    if (i >= 1) {
        e.TemQuantidade = true;
        e.Quantidade = e.Texto.left(i);
    }
    return e;
}

double QuantidadeDaEntrada(const TTextoEntrada& entrada, const QString& campoQuantidade) {
    // An unreadable number before the star gives 1; the quantity field is not consulted then.
    if (entrada.TemQuantidade) return LerNumero(entrada.Quantidade, 1);
    return LerNumero(campoQuantidade, 1);
}

bool PromocaoAtiva(const QDate& inicio, const QDate& fim, const QDate& hoje) {
    if (!fim.isValid()) return false;
    if (inicio.isValid() && inicio > hoje) return false;
    return hoje <= fim;
}

double VirtualPreco(const TPrecosProduto& p, double q, const QDate& hoje) {
    const bool atacado = p.QtdAtacado > 0 && q >= p.QtdAtacado;
    // During a promotion a missing wholesale promotional price falls back to PromoVarejo, not to
    // the normal wholesale price.
    if (PromocaoAtiva(p.InicioPromocao, p.FimPromocao, hoje))
        return atacado && p.PromoAtacado > 0 ? p.PromoAtacado : p.PromoVarejo;
    return atacado && p.PrecoAtacado > 0 ? p.PrecoAtacado : p.PrVenda;
}

TLeituraEtiqueta LerEtiquetaBalanca(const QString& texto, int modelo, const QString& unidade, double preco) {
    TLeituraEtiqueta r;
    const core::TEtiquetaLida e = core::LeEtiqueta(texto, modelo);
    if (!e.Valida) {
        r.Erro = e.Erro;
        return r;
    }
    r.Lida = true;
    // A weight label gives the quantity and the total follows from it: 1234 becomes 1.234, which
    // at 10.00 makes 12.34. For UN and PC the value is already a count and is not divided.
    if (!core::LayoutEtiqueta(modelo).Preco) {
        const QString u = unidade.trimmed().toUpper();
        const double q = (u == "UN" || u == "PC") ? e.Valor : e.Valor / 1000.0;
        r.Quantidade = TruncaPeso(q);
        r.Total = ArredondaABNT(r.Quantidade * preco);
    } else {
        // A price label works the other way round: 1234 is 12.34, and at 5.00 the quantity is
        // 2.468. Without a price the division is impossible, so the quantity is 1 and the label's
        // total stands.
        r.Total = ArredondaABNT(e.Valor / 100.0);
        r.Quantidade = preco > 0 ? br::ArredondarMeioAcima(r.Total / preco, 3) : 1;
    }
    return r;
}

TChecagemItem ChecaItem(const TProdutoChecado& produto, double preco, double q, double virtualPreco,
                        const TRegrasEmpresa& regras, bool telaPDV, double qtdGrade, const QDate& hoje) {
    // Stock checks come before price checks and the first refusal returns, so the operator gets
    // one reason at a time.
    TChecagemItem r;
    if (!telaPDV) {
        r.Recusa = TRecusaItem::Tela;
        return r;
    }
    if (regras.BloquearEstoqueNegativo) {
        // the one stock rule of every road to an item: the balance is named with the refusal
        const QString semEstoque =
            QStringLiteral("Produto sem estoque! Saldo: ") + br::FormataDecimalLivre(produto.QtdAtual);
        if (produto.QtdAtual < 0) {
            if (!produto.Servico) {
                r.Recusa = TRecusaItem::EstoqueNegativo;
                r.Mensagem = semEstoque;
                return r;
            }
        } else if (produto.QtdAtual < q && !produto.Servico) {
            r.Recusa = TRecusaItem::EstoqueInsuficiente;
            r.Mensagem = semEstoque;
            return r;
        }
        // The grid row's stock is tested after the product's and only under the same setting; a
        // quantity equal to it passes.
        if (produto.Grade && q > qtdGrade) {
            r.Recusa = TRecusaItem::Grade;
            r.Mensagem = QStringLiteral("Quantidade Grade Insuficiente");
            return r;
        }
    }
    // said when the item is added, not first when the paid sale's NFC-e is refused; a service
    // has no stock
    if (regras.ExigeEstoqueFiscal && !produto.Servico && produto.QtdFiscal < produto.QtdFiscalNaVenda + q) {
        r.Recusa = TRecusaItem::EstoqueFiscal;
        r.Mensagem = QStringLiteral("Produto sem estoque fiscal! Saldo fiscal: ") +
                     br::FormataDecimalLivre(produto.QtdFiscal - produto.QtdFiscalNaVenda);
        return r;
    }
    // The percentage is compared as the operator reads it, not with binary noise.
    const auto descontoDado = [&](double base) {
        // Price 9 on base 10 gives 10, which a maximum of 10 still allows since the comparisons
        // are strict. The base is a divisor, so both uses test it for more than 0 first.
        return br::ArredondarMeioAcima(100.0 - preco / base * 100.0, 6);
    };
    const auto descontoMaximo = [&] {
        r.Recusa = TRecusaItem::DescontoMaximo;
        r.Mensagem =
            QStringLiteral("Desconto máximo para este produto é de") + numeroSimples(produto.Desconto) + "%";
    };
    const TPrecosProduto& pr = produto.Precos;
    if (PromocaoAtiva(pr.InicioPromocao, pr.FimPromocao, hoje)) {
        // When the company gives no discounts on promotions, a price below the promotional one is
        // refused whatever the product's maximum is.
        if (!regras.DescontoProdPromo) {
            if (preco < virtualPreco) {
                r.Recusa = TRecusaItem::Promocao;
                r.Mensagem = QStringLiteral("Não é permitido descontos para produtos em promoção!");
            }
        } else if (produto.Desconto > 0 && virtualPreco > 0 &&
                   descontoDado(virtualPreco) > produto.Desconto) {
            descontoMaximo();
        }
        // Returns even when accepted, so a promotional price is not measured against PrVenda
        // below.
        return r;
    }
    if (produto.Desconto > 0 && pr.PrVenda > 0 && descontoDado(pr.PrVenda) > produto.Desconto)
        descontoMaximo();
    return r;
}

QString CentraComAsteriscos(const QString& palavra, int largura) {
    if (largura <= 0) return {};
    if (palavra.size() >= largura) return palavra.left(largura);
    // An odd remainder goes to the right: "SANGRIA" over 48 columns gets 20 asterisks before and
    // 21 after.
    const int antes = (largura - palavra.size()) / 2;
    QString s = QString(antes, '*') + palavra;
    return s + QString(largura - s.size(), '*');
}

QStringList ComprovanteSuprimento(const TDadosComprovante& d) {
    QStringList l;
    l << "<n>" + d.Fantasia + "</n>";
    l << d.Endereco + "," + d.Numero;
    l << d.Bairro.trimmed() + " - " + d.Cidade.trimmed() + "-" + d.Uf.trimmed();
    l << "Fone: " + d.Fone.trimmed();
    l << "</linha_simples>";
    l << "<n>" + CentraComAsteriscos(d.Sangria ? "SANGRIA" : "SUPRIMENTO", d.Colunas) + "</n>";
    l << "</linha_simples>";
    l << "Data....:" + d.Data.toString("dd/MM/yyyy").left(33);
    l << "Hora....:" + d.Hora;
    l << "Usuario.:" + d.Usuario;
    l << "Caixa...:" + d.Conta;
    l << "</linha_simples>";
    // The amounts choose the blocks, while Sangria only sets the title. A zero amount prints no
    // block, and the history text appears only with a withdrawal.
    if (d.Entrada > 0) {
        l << "<n>SUPRIMENTO DE DINHEIRO NO CAIXA</n>";
        l << "Valor R$:" + br::FormataReais(d.Entrada).left(36);
    }
    if (d.Saida > 0) {
        l << "<n>Ref.....:" + d.Historico.left(36) + "</n>";
        l << "Valor R$:" + br::FormataReais(d.Saida).left(36);
    }
    l << "</linha_simples>";
    l << "Declaro ter recebido o valor acima, ";
    l << "<ce> Assinatura </CE>";
    l << "</linha_dupla>";
    l << "Relatório emitido em " + d.EmitidoEm;
    l << "</corte>";
    return l;
}

} // namespace qelt::pos

#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

namespace qelt::pos {

// Rules of item entry and the till receipts that need no database.

// Money and quantities as the entry fields show them: decimal comma, no grouping.
QString FormataValor(double valor, int casas = 2);
// A field's text read back as a number (comma or point as the decimal mark); `padrao`
// when it is not one.
double LerNumero(const QString& texto, double padrao);
// Strict form of LerNumero: false when the text is not one number.
bool LerNumeroEstrito(const QString& texto, double& valor);

// ABNT NBR 5891 to `casas` decimals: a dropped part of exactly one half (within 0.00001)
// leaves the kept digit even.
double ArredondaABNT(double valor, int casas = 2);
// Weights read from a scale label: cut, never rounded.
double TruncaPeso(double valor);

// The product field's text as entry reads it.
struct TTextoEntrada {
    QString Texto;              // trimmed
    int Posicao = 0;            // 1-based position after the first "*" (0: no "*")
    QString Pesquisa;           // the text after the first "*", or the whole text
    bool TemQuantidade = false; // a "*" at the second character or later
    QString Quantidade;         // the text before the first "*" when TemQuantidade
    bool SoDigitos() const;     // Pesquisa is made of digits 0-9 only (and not empty)
};
TTextoEntrada LerTextoEntrada(const QString& texto);

// The quantity the price is chosen for: the number before "*", else the quantity field.
double QuantidadeDaEntrada(const TTextoEntrada& entrada, const QString& campoQuantidade);

struct TPrecosProduto {
    double PrVenda = 0, PrecoAtacado = 0, QtdAtacado = 0;
    double PromoVarejo = 0, PromoAtacado = 0;
    QDate InicioPromocao, FimPromocao;
};
// From the start date (empty: already started) to the end date (empty: no promotion),
// both included.
bool PromocaoAtiva(const QDate& inicio, const QDate& fim, const QDate& hoje);
// The price for quantity q: promotional or normal, wholesale from the wholesale quantity on.
double VirtualPreco(const TPrecosProduto& p, double q, const QDate& hoje);

// A scale label without "*", by the settings' label layout (core/EtiquetaBalanca.h): the weight
// or the price after the product's scale code.
struct TLeituraEtiqueta {
    bool Lida = false; // false: no label of the model (Erro says why)
    double Quantidade = 0;
    double Total = 0;
    QString Erro;
};
TLeituraEtiqueta LerEtiquetaBalanca(const QString& texto, int modelo, const QString& unidade, double preco);

// Why an item is refused; the texts are the operator's messages.
enum class TRecusaItem {
    Nenhuma,
    Tela,
    Nfce,
    Preco,
    Quantidade,
    Kit,
    EstoqueNegativo,
    EstoqueInsuficiente,
    EstoqueFiscal,
    Grade,
    Promocao,
    DescontoMaximo,
    VendaEncerrada, // the sale is no longer open (finished elsewhere)
    CaixaFechado,   // the till the screen sells in was closed elsewhere; the sale stays open
};
struct TChecagemItem {
    TRecusaItem Recusa = TRecusaItem::Nenhuma;
    QString Mensagem;
    bool Aceito() const { return Recusa == TRecusaItem::Nenhuma; }
};
struct TProdutoChecado {
    TPrecosProduto Precos;
    double QtdAtual = 0;
    double QtdFiscal = 0, QtdFiscalNaVenda = 0; // the fiscal stock, and what the sale holds of it
    double Desconto = 0;                        // maximum discount, percent
    bool Servico = false, Grade = false;
};
struct TRegrasEmpresa {
    bool BloquearEstoqueNegativo = false;
    bool DescontoProdPromo = false;
    bool ExigeEstoqueFiscal = false; // the company's "Exibe estoque fiscal": the NFC-e needs it
};
// The checks before an item is written; qtdGrade is the chosen grid row's stock (0 without).
TChecagemItem ChecaItem(const TProdutoChecado& produto, double preco, double q, double virtualPreco,
                        const TRegrasEmpresa& regras, bool telaPDV, double qtdGrade, const QDate& hoje);

// The kind word centred between asterisks over `largura` characters.
QString CentraComAsteriscos(const QString& palavra, int largura);

// The supply and withdrawal receipt in the receipt-printer tag language.
struct TDadosComprovante {
    QString Fantasia, Endereco, Numero, Bairro, Cidade, Uf, Fone;
    int Colunas = 48;
    bool Sangria = false;
    QDate Data;
    QString Hora, Usuario, Conta, Historico, EmitidoEm;
    double Entrada = 0, Saida = 0;
};
QStringList ComprovanteSuprimento(const TDadosComprovante& d);

} // namespace qelt::pos

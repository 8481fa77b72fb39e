#pragma once
#include "core/Sessao.h"
#include "nfe/ItemNFe.h"
#include "nfe/PostagemNFe.h"
#include "nfe/Registro.h"
#include "nfe/RegrasNFe.h"

#include <QHash>
#include <QStringList>
#include <vector>

namespace qelt::nfe {

// Who opens a new note: the NF-e list's "new", the sales-order list or a sale closing.
enum class TOrigemNFe { Lista, PedidoVenda, FechaVenda };

// What an order or sale hands to a new note.
struct TDadosOrigem {
    int Cliente = 0;
    int Venda = 0;
    QString ChaveNFCe; // the order's NFC-e key: CFOP 5929 and one referenced key
};

// One note of NFE_MASTER with its items, referenced keys and authorised parties: creating
// and numbering it, the save check, the references and the import commands' checks. Both
// entry forms and every opener go through it; each call is one transaction.
class TServicoNFe {
public:
    explicit TServicoNFe(core::TSessao sessao, TFormaNFe forma = TFormaNFe::Principal);

    TFormaNFe Forma() const { return forma_; }

    // A new note with the opener's defaults, not stored yet (the first item, the purpose box
    // or "F2 Gravar" store it). A key and a number are drawn; the number is checked again
    // when the note is stored.
    TLinhaNFe NovaNota(TOrigemNFe origem, const TDadosOrigem& dados = {});
    // The next number of the company and series: N_INICIAL_NFE while USAR_NUMERO_INICIAL is
    // "S" or for the first note, else the largest number plus one.
    int ProximoNumero(const QString& serie);
    QString SerieNFe(TOrigemNFe origem);

    TLinhaNFe AbreNota(int codigo);
    // The list's and the order's "edit": only notes in "1", "4" or "7" may be changed.
    static void VerificaEdicao(const TLinhaNFe& nota);
    bool Gravada(int codigo);
    // A note from NovaNota that was not stored yet.
    static bool Nova(const TLinhaNFe& nota);

    // The header save check and the write: a number in use in the company and series is
    // refused ("Já existe nota com esta numeração!") for a new note and for an edited number;
    // a drawn key taken meanwhile by another terminal is drawn again.
    void GravaCabecalho(TLinhaNFe& nota);
    // "F2 Gravar": items and, outside purpose "0", a referenced key are required; then the
    // header is stored and the totals recomputed.
    void Salva(TLinhaNFe& nota);

    // Items, ordered by ITEM.
    std::vector<TLinhaNFe> Itens(int nota);
    // Stores a new item (and the header first when it is new) with its taxes computed, then
    // the note's totals and CFOP: "CFOP não encontrado!" without an active note CFOP,
    // "Cliente não encontrado!" without a recipient. Returns the item's CODIGO.
    int InsereItem(TLinhaNFe& nota, TLinhaNFe item);
    // Stores an edited item; the older form moves the stock difference (a product changed
    // meanwhile gets its quantity back).
    void AlteraItem(TLinhaNFe& nota, TLinhaNFe item);
    // Removes an item of an open note and numbers the rest 1, 2, ... without gaps; false when
    // the note is not open.
    bool ExcluiItem(TLinhaNFe& nota, int codigoItem);
    void RenumeraItens(int nota);
    // The note's CFOP from the CFOP most of its items use, whatever the company's flag, unless the
    // header holds a typed operation (a return, an x9xx exit or entry).
    void AtualizaCFOPNota(TLinhaNFe& nota);
    // "Agrupar produtos": every product's rows merged into its first; once per service.
    void AgruparProdutos(TLinhaNFe& nota);
    // Sums the items into the header (SUBTOTAL, TOTAL and the tax totals) and stores it.
    // CONSUMIDOR_FINAL stays as the recipient rule and the box set it; `manterFrete` keeps the
    // typed freight while it is being spread.
    void AtualizaTotais(TLinhaNFe& nota, bool manterFrete = false);
    // Spreads the note's discount, insurance, other expenses and freight over the items (the
    // remainders on the largest), with the approximate taxes and the interstate partition
    // of each item, then the totals: one transaction.
    void RateiaValores(TLinhaNFe& nota);

    // The product change (or, with `busca`, the callers' BuscaProduto) of an item whose
    // ID_PRODUTO is set: the product's active row, the note's CFOP and the states.
    void ProdutoDoItem(const TLinhaNFe& nota, TLinhaNFe& item, bool busca = false);

    // The active product of that code (empty when none).
    TLinhaNFe ProdutoAtivo(int codigo);
    // The product-entry panel's add: the product change, then the panel's own codes (the
    // product's CFOP, or CFOP_EXTERNO for another state, CST, CSOSN, NCM), price and total; an
    // operation typed on the header (dfe::CfopOperacaoDigitada) stands over the product's CFOP.
    int InsereItemDoPainel(TLinhaNFe& nota, int produto, double qtd, double preco);
    // The panel's change of the current item: quantity, price and their total.
    void AlteraItemDoPainel(TLinhaNFe& nota, int codigoItem, double qtd, double preco);

    // The item grid: the company's active products for its lookup (CODIGO, DESCRICAO, by
    // description); a product typed or chosen on the grid's empty last row stored as a new
    // item of quantity 1; a value typed in place in an item, through the product change
    // (ID_PRODUTO), the total rule and the posting rules, stored with the note's totals.
    // Columns the form does not offer are refused.
    std::vector<TLinhaNFe> ProdutosDaEmpresa(const QVariant& empresa);
    int InsereItemDigitado(TLinhaNFe& nota, int produto);
    void AlteraItemDigitado(TLinhaNFe& nota, int codigoItem, const QString& campo, const QVariant& valor);

    // Referenced keys, ordered by CODIGO.
    std::vector<TLinhaNFe> Referencias(int nota);
    // A key as the older form's edit or the XML import store it: no length test, at most
    // 50 characters.
    int InsereReferencia(int nota, const QString& chave);
    void AlteraReferencia(int codigo, const QString& chave);
    // The referenced-keys dialog's "Inserir": exactly 44 characters, counted untrimmed.
    int AdicionaChaveReferenciada(int nota, const QString& texto);
    // "Limpar": every key of the note; false when it had none.
    bool LimpaReferencias(int nota);

    // Parties allowed to fetch the XML, ordered by CODIGO.
    std::vector<TLinhaNFe> AutorizadosXml(int nota);
    int InsereAutorizado(int nota, const QString& cnpj);
    void AlteraAutorizado(int codigo, const QString& cnpj);
    void ExcluiAutorizado(int codigo);

    // "Importar movimento": a CFOP is required unless the company takes them from products.
    void VerificaImportarMovimento(const TLinhaNFe& nota);
    // "Importar XML": a recipient is required.
    static void VerificaImportarXml(const TLinhaNFe& nota);
    // After the XML import: every item stored again with its product's description.
    void AposImportarXml(TLinhaNFe& nota);

    // The recipient rule with the recipient's and the company's data read from the database.
    void AplicaDestinatario(TLinhaNFe& nota);
    // The change event's consumer-final test for the note's recipient.
    bool DestinatarioPessoaFisica(const TLinhaNFe& nota);
    // The carrier's plate, plate state and RNTC copied into the note.
    void CopiaTransportadora(TLinhaNFe& nota);
    // "Informe os itens da NF-e"-style checks read this: the company's PUXA_CFOP_PRODUTO is "S".
    bool PuxaCfopProduto();

private:
    // What every item of a note shares for its taxes: the issuer's regime and state, the
    // recipient's state and standing, read once for the note.
    struct TContextoNota {
        TContextoPostagem base;
        QString ufEmpresa, ufCliente;
    };
    TContextoNota contextoNota(const TLinhaNFe& nota);
    // The item's context from the note's and its product's row (REDUCAO_BASE, MVA, MVA_NORMAL,
    // FCP, NCM; empty when the product is gone).
    TContextoPostagem contextoPostagem(const TContextoNota& n, const TLinhaNFe& nota, const TLinhaNFe& item,
                                       const TLinhaNFe& produto);
    TContextoPostagem contextoPostagem(const TLinhaNFe& nota, const TLinhaNFe& item);
    TContextoItem contextoItem(const TLinhaNFe& nota);
    bool geraEstoque(const TLinhaNFe& item);
    void moveEstoque(const TLinhaNFe& nota, int produto, double qtd);
    // Export notes are not issued here: refused before anything is stored.
    void recusaExportacao(const TLinhaNFe& nota);
    void verificaInsercao(const TLinhaNFe& nota);
    int insereItem(TLinhaNFe& nota, TLinhaNFe item);
    void aposGravarItem(TLinhaNFe& nota);
    QVariant escalar(const QString& sql, const QVariantMap& params = {});
    int proximoCodigo(const QString& tabela);
    bool numeroEmUso(const TLinhaNFe& nota);
    void grava(const QString& tabela, const TLinhaNFe& linha, bool inserir);
    std::vector<TLinhaNFe> linhas(const QString& sql, const QVariantMap& params);
    QStringList colunas(const QString& tabela);

    core::TSessao sessao_;
    TFormaNFe forma_;
    bool agrupou_ = false;
    QHash<QString, QStringList> colunas_; // the tables' columns, read once per service
};

} // namespace qelt::nfe

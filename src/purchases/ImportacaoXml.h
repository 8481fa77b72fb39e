#pragma once
#include "core/Sessao.h"
#include "purchases/ColunasImpostoCompra.h"
#include "purchases/Registro.h"

#include <optional>
#include <vector>

namespace qelt::fiscal::nfe {
class TNotasFiscais;
class NotaFiscal;
} // namespace qelt::fiscal::nfe

namespace qelt::purchases {

// The company's settings the supplier invoice import reads.
struct TConfigXml {
    double LucroPadrao = 0;
    bool RatearFrete = false;
    bool AutoCadastro = false;
    bool ConsiderarNome = false;
    QString UF;
    double AliqIcms = 0, AliqIcmsExterno = 0;
    QVariantMap PadraoProduto; // product column -> the company's default for a new product
};
TConfigXml LeConfigXml(data::TConnection& conn, int empresa);

// The issuer's CPF (11 digits) or CNPJ (14) written as the people register keeps it, with
// its kind ("FÍSICA", "JURÍDICA"); any other length gives two empty texts.
struct TDocumentoPessoa {
    QString Texto, Tipo;
};
TDocumentoPessoa FormataDocumento(const QString& digitos);

// CHECAR of a staged item: "N" when it still names its linked product by description or bar
// code, else "S".
void MarcaChecar(TRegistro& item, const std::optional<TRegistro>& produto);

// The supplier invoice staged by the session's user: one header (keyed by the user's code),
// its items and its instalments. Reading a note into it is one unit of work; so is every
// later change of a staged item.
class TServicoXml {
public:
    explicit TServicoXml(core::TSessao sessao, TVarianteXml variante = TVarianteXml::Compra);

    TVarianteXml Variante() const { return variante_; }
    const TConfigXml& Config() const { return config_; }
    const core::TSessao& Sessao() const { return sessao_; }

    std::optional<TRegistro> Cabecalho() const;
    // The items in staging order, with the linked product's VIRTUAL_ columns.
    std::vector<TRegistro> Itens() const;
    std::vector<TRegistro> Duplicatas() const;

    // The question to ask when a purchase's note is not addressed to the company (its recipient's
    // CNPJ/CPF is not the company's), naming both; empty when it is the company's.
    QString DestinatarioAlheio(const fiscal::nfe::NotaFiscal& nota) const;
    // The first note of the list replaces the user's staging. No note: "Não existe xml a p/ ser
    // lido!" and the staging stays as it was. A note addressed to someone else is refused unless
    // `aceitaDestinatario`, and then the staging records the user who accepted it. Nothing is
    // registered here: an issuer not yet in the people register is registered by the finish.
    void Importa(const fiscal::nfe::TNotasFiscais& notas, bool aceitaDestinatario = false);
    // The same from the XML text of a stored note.
    void ImportaTexto(const QString& xml, bool aceitaDestinatario = false);
    // The user's staging deleted.
    void Exclui();

    // The reactions of a staged item to a change of its total quantity, margin and product.
    static void AlteraQtdTotal(TRegistro& item, double qtdTotal);
    static void AlteraMargem(TRegistro& item, double margem);
    void AlteraProduto(TRegistro& item, int produto) const;
    // A staged item saved: its check mark, then its product link.
    void GravaItem(TRegistro& item);

    // Rows and links inside the caller's unit.
    void salvaItem(TRegistro& item);
    void gravaVinculo(int fornecedor, const TRegistro& item);
    std::optional<TRegistro> produto(int codigo) const;
    // The first product carrying this bar code; none for a blank or "SEM GTIN" one.
    std::optional<TRegistro> produtoPorGtin(const QString& gtin) const;
    // The issuer found in the people register by its formatted CPF or CNPJ, else registered
    // as a supplier; `uf` gets its state.
    int FornecedorDaNota(const fiscal::nfe::NotaFiscal& nota, QString& uf);
    // The staged header's supplier, registered from its stored note when it is not yet; inside the
    // caller's unit.
    int RegistraFornecedor(const TRegistro& cabecalho);
    // The units of the staged items registered; inside the caller's unit.
    void RegistraUnidades();

private:
    std::optional<int> fornecedorCadastrado(const fiscal::nfe::NotaFiscal& nota, QString& uf) const;
    void insereItem(const fiscal::nfe::NotaFiscal& nota, int i, int fornecedor, bool simples);
    void rateia(const TRegistro& cabecalho);
    void excluiStaging();

    core::TSessao sessao_;
    TConfigXml config_;
    TVarianteXml variante_;
};

} // namespace qelt::purchases

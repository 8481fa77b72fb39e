#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace qelt::fiscal::nfe {
class TNFe;
}

namespace qelt::printouts::danfe {

// The page margins of a printout in mm; a negative one keeps the layout's own.
struct TMargensDANFE {
    double Superior = -1, Inferior = -1, Esquerda = -1, Direita = -1;
};

// Decimal places of the item quantity and unit price; negative: the layout's own.
struct TCasasDANFE {
    int Quantidade = -1, ValorUnitario = -1;
};

// What the printing program adds to a note: nothing here comes from the database.
struct TOpcoesDANFE {
    QString Logo;    // image file; empty or missing: no logo
    QString Sistema; // the program's line ("EMPRESA | FONE1 FONE2")
    QString Site;
    double vTribFed = 0, vTribEst = 0, vTribMun = 0; // approximate tax burden (Law 12.741)
    bool Cancelada = false;
    bool Resumido = false; // DANFCe summary form: no item lines
    TMargensDANFE Margens;
    TCasasDANFE Casas;
};

struct TItemDANFE {
    QString Codigo, Descricao, NCM, CST, CFOP, Unidade;
    double Quantidade = 0, ValorUnitario = 0, ValorTotal = 0, Desconto = 0, Acrescimo = 0;
    double BaseICMS = 0, ValorICMS = 0, AliquotaICMS = 0, ValorIPI = 0, AliquotaIPI = 0;
};

struct TDuplicataDANFE {
    QString Numero, Vencimento;
    double Valor = 0;
};

struct TPagamentoDANFE {
    QString Forma;
    double Valor = 0;
};

// A labelled value of a DANFE box; empty values stay blank, never "0,00" for a missing group.
struct TCampoDANFE {
    QString Rotulo, Valor;
};

// A note turned into the texts and figures its printouts show. Built once by
// MontarConteudoDANFE; the renderers only lay it out.
struct TConteudoDANFE {
    int Modelo = 55;
    QString Chave;          // 44 digits
    QString ChaveFormatada; // groups of four
    QString Numero, Serie;  // "000.000.123", "001"
    QString DataEmissao, HoraEmissao, DataSaida, HoraSaida;
    QString NaturezaOperacao;
    int TipoNF = 1; // 0 entrada, 1 saída
    bool Homologacao = false;
    bool Contingencia = false;   // issued outside the normal service
    bool ContingenciaFS = false; // printed on security form: second bar code
    QString DadosContingencia;   // the 36 digits of that bar code
    QString TextoContingencia;   // "EMITIDA EM CONTINGÊNCIA"... with the moment and reason
    bool Autorizada = false;
    QString Protocolo; // "135... - 10/03/2026 10:16:00"
    QString NumeroProtocolo;
    QString DataAutorizacao;
    bool Cancelada = false;
    bool Resumido = false;

    // Issuer
    QString EmitNome, EmitFantasia, EmitCNPJ, EmitIE, EmitIEST, EmitIM;
    QStringList EmitEndereco; // street line, district/city line, phone line
    QString Logo;

    // Recipient
    bool TemDestinatario = false;
    QString DestNome, DestDocumento, DestRotuloDocumento, DestIE, DestEndereco, DestBairro, DestCEP,
        DestMunicipio, DestUF, DestFone;

    std::vector<TItemDANFE> Itens;
    std::vector<TDuplicataDANFE> Duplicatas;
    QString Fatura; // "Nº 1 - Original R$ ..."
    std::vector<TPagamentoDANFE> Pagamentos;
    double Troco = 0;

    // Totals (TICMSTot)
    double vBC = 0, vICMS = 0, vBCST = 0, vST = 0, vII = 0, vPIS = 0, vCOFINS = 0, vProd = 0, vFrete = 0,
           vSeg = 0, vDesc = 0, vOutro = 0, vIPI = 0, vNF = 0, vTotTrib = 0, vFCP = 0, vFCPST = 0;
    double vServ = 0, vISS = 0, vBCISS = 0;
    double vTribFed = 0, vTribEst = 0, vTribMun = 0;

    // Transport
    QString ModalidadeFrete, TranspNome, TranspDocumento, TranspIE, TranspEndereco, TranspMunicipio, TranspUF,
        Placa, PlacaUF, RNTC;
    QString VolQuantidade, VolEspecie, VolMarca, VolNumeracao, VolPesoBruto, VolPesoLiquido;

    QString InformacoesComplementares, InformacoesFisco;
    QString TextoTributos; // the Law 12.741 line; empty without any burden
    QString QRCode, UrlChave;
    QString Sistema, Site;
    TMargensDANFE Margens;
    TCasasDANFE Casas;
};

// The note's XML content and its protocol are all it reads.
TConteudoDANFE MontarConteudoDANFE(const fiscal::nfe::TNFe& nota, const TOpcoesDANFE& opcoes = {});

// Formatting shared by the renderers (Brazilian decimals, keys in groups of four).
QString FormatarValorDANFE(double valor, int casas = 2);
QString FormatarChaveDANFE(const QString& chave);
QString FormatarDocumentoDANFE(const QString& documento);

} // namespace qelt::printouts::danfe

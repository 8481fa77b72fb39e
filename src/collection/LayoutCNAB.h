#pragma once
#include "collection/TipoOcorrencia.h"

#include <QString>
#include <initializer_list>
#include <optional>
#include <vector>

// What a bank layout declares as data for the one CNAB engine of the layout base: the
// variants it writes and reads, the positions its return readers take, and its code
// tables.
namespace qelt::collection {

// The four file variants; a layout declares the ones it has (an or of the values).
enum TVarianteCNAB : unsigned {
    vcRemessa240 = 1,
    vcRetorno240 = 2,
    vcRemessa400 = 4,
    vcRetorno400 = 8,
    vcTodas = 15,
};
QString NomeVarianteCNAB(TVarianteCNAB variante);

// A field of a return line: position and width; position 0 means "not read".
struct TPosicao {
    int pos = 0;
    int tamanho = 0;
    bool Lida() const { return pos > 0; }
};

// Positions of the CNAB 240 return: the file header and the T and U segments. The base
// values are those of the generic reader.
struct TLeitura240 {
    // file header
    TPosicao dataArquivo{144, 8};
    TPosicao numeroArquivo{158, 6};
    TPosicao nomeCedente{73, 30};
    TPosicao tipoInscricaoCedente{18, 1}; // "1" a CPF
    TPosicao documentoCedente{19, 14};
    TPosicao cpfCedente{};  // none: the document's place for both kinds
    TPosicao cnpjCedente{}; // a CNPJ's own place: read for kind "2" alone, the CPF's for any other
    TPosicao convenio{33, 20};
    bool convenioNumero = false; // read as N: a number, its leading zeros dropped
    TPosicao agencia{53, 5};
    TPosicao agenciaDigito{58, 1};
    TPosicao conta{59, 12};
    TPosicao contaDigito{71, 1};
    TPosicao codigoCedente{59, 14}; // in place of the account, for a bank with a beneficiary code
    TPosicao creditoArquivo{};      // the credit date, when the file carries one
    // The fields above read from the lot header (the file's second line) and not the file's.
    std::vector<TPosicao TLeitura240::*> doLote;
    // segment T
    TPosicao vencimento{74, 8};
    TPosicao valorDocumento{82, 15};
    TPosicao valorDespesaCobranca{199, 15};
    TPosicao ocorrencia{16, 2};
    TPosicao caracTitulo{58, 1}; // a strict digit: the base reader stops on anything else
    TPosicao numeroDocumento{59, 15};
    TPosicao seuNumero{106, 25};
    TPosicao carteira{};          // the base takes PosicaoCarteiraRetorno and TamanhoCarteira (0: none read)
    int motivos = 214;            // five two-character motives from here
    bool motivoZeroConta = false; // "00" is a motive (and not "no motive")
    // segment U
    TPosicao codigoLiquidacao{};
    TPosicao valorMoraJuros{18, 15};
    TPosicao valorDesconto{33, 15};
    TPosicao valorAbatimento{48, 15};
    TPosicao valorIOF{63, 15};
    TPosicao valorPago{};
    TPosicao valorRecebido{78, 15};
    TPosicao valorOutrasDespesas{108, 15};
    TPosicao valorOutrosCreditos{123, 15};
    TPosicao dataCredito{146, 8};
    TPosicao dataOcorrencia{138, 8};
    TPosicao nossoNumero{}; // none: DefineNossoNumeroRetorno's place
    // Segments other than T read as U ("*": every other one, as the generic reader does).
    QString segmentosU = QStringLiteral("*");
    // The nosso-número width while a file is read (0: unchanged).
    int tamanhoNossoNumero = 0;
    // The lot trailer's title and amount totals are the whole portfolio's position (as some
    // banks' manuals define them) and not the lot's: they are not checked against the lot.
    bool totaisLoteDaCarteira = false;
    // A width the bank cuts its T lines at, their last blanks and all (0: none).
    int larguraT = 0;
};

// Positions of the CNAB 400 return header and detail. The base values are those of the generic
// reader.
struct TLeitura400 {
    // file header
    TPosicao codigoCedente{27, 20}; // compared at the field's width
    TPosicao nomeCedente{47, 30};
    TPosicao dataArquivo{95, 6};
    TPosicao numeroArquivo{109, 5};
    TPosicao creditoArquivo{380, 6};
    // A header of an agreement: the beneficiary's code, the file then without a company code,
    // kind or document to check, its date taken as it is.
    TPosicao convenio{};
    // The beneficiary in the first detail. Agency and account are the header's when it reads
    // them, else the detail's, else TamanhoAgenciaRetorno at 26 and TamanhoContaRetorno at 30.
    TPosicao tipoInscricaoCedente{2, 2}; // 1 and 11 a CPF
    TPosicao documentoCedente{4, 14};
    TPosicao cpfCedente{7, 11};
    TPosicao agenciaCabecalho{}, agenciaDigitoCabecalho{}, contaCabecalho{}, contaDigitoCabecalho{};
    TPosicao agencia{}, conta{}, contaDigito{};
    // detail
    QString tiposDetalhe = QStringLiteral("1"); // first characters of detail lines
    TPosicao seuNumero{38, 25};
    TPosicao numeroDocumento{117, 10};
    TPosicao ocorrencia{109, 2};
    TPosicao dataOcorrencia{111, 6};
    TPosicao vencimento{147, 6};
    TPosicao valorDocumento{153, 13};
    TPosicao valorIOF{215, 13};
    TPosicao valorAbatimento{228, 13};
    TPosicao valorDesconto{241, 13};
    TPosicao valorMoraJuros{267, 13};
    TPosicao valorOutrosCreditos{280, 13};
    TPosicao valorRecebido{254, 13};
    TPosicao valorPago{254, 13};
    TPosicao valorDespesaCobranca{176, 13};
    TPosicao valorOutrasDespesas{189, 13};
    TPosicao carteira{}; // the base takes PosicaoCarteiraRetorno
    TPosicao liquidacaoBanco{166, 3};
    TPosicao liquidacaoAgencia{169, 4};
    TPosicao dataCredito{296, 6};
    TPosicao nossoNumero{}; // none: DefineNossoNumeroRetorno's place
    int tamanhoNossoNumero = 0;
    int variante = 0; // free for the bank (e.g. the form of its convênio)
    // A bank whose files are read as it always read them: only its record's fields (no usual
    // place of the carteira), an amount that is no number is zero, a date that is none is left
    // empty (valoresTolerantes), and a line other than a detail is one not read.
    bool tolerante = false;
    // Of a tolerant bank whose layout says so: an amount that is no number is zero and a date
    // that is none is left empty; any other refuses them.
    bool valoresTolerantes = false;
    // The occurrence's unknown code kept beside its kind (false: the kind alone).
    bool codigoDesconhecido = true;
};

// Occurrence codes of one layout both ways, with their descriptions by the layout's code.
struct TOcorrenciaCodigo {
    TVizeTipoOcorrencia tipo;
    int codigo;
};
struct TCodigoTexto {
    int codigo;
    const char* texto; // UTF-8
};

// The texts of code rows made into strings once: a return gives each of thousands of titles
// a shared copy rather than a string of its own.
class TTextosCodigos {
public:
    explicit TTextosCodigos(std::vector<TCodigoTexto> linhas);
    // The text of the code, or an empty one when no row has it.
    QString Texto(int codigo) const;
    bool Tem(int codigo) const;

private:
    std::vector<TCodigoTexto> fLinhas;
    std::vector<QString> fTextos;
};

class TTabelaOcorrencias {
public:
    // paraCodigo: type to code, first row wins; paraTipo: code to type, first row wins.
    // paraCodigoBase: another layout's rows, read after paraCodigo's, so that a layout states
    // only where it differs.
    TTabelaOcorrencias(std::initializer_list<std::initializer_list<TOcorrenciaCodigo>> paraCodigo,
                       std::initializer_list<std::initializer_list<TOcorrenciaCodigo>> paraTipo,
                       std::vector<TCodigoTexto> textos, int codigoPadrao, TVizeTipoOcorrencia tipoPadrao,
                       const std::vector<TOcorrenciaCodigo>& paraCodigoBase = {});

    // The same from rows read elsewhere (e.g. a bank's data file).
    // conhecidos: the codes the layout knows, when not every code of paraTipo is one.
    static TTabelaOcorrencias DeLinhas(std::vector<TOcorrenciaCodigo> paraCodigo,
                                       std::vector<TOcorrenciaCodigo> paraTipo,
                                       std::vector<TCodigoTexto> textos, int codigoPadrao,
                                       TVizeTipoOcorrencia tipoPadrao,
                                       std::optional<std::vector<int>> conhecidos = {});

    // Two digits; the default code when the type is not listed.
    QString Codigo(TVizeTipoOcorrencia tipo) const;
    TVizeTipoOcorrencia Tipo(int codigo) const;
    // Whether the code is one of the table's, rather than read as the default type.
    bool ConheceCodigo(int codigo) const;
    bool ListaTipo(TVizeTipoOcorrencia tipo) const;
    // The text of the type's code; empty when none.
    QString Descricao(TVizeTipoOcorrencia tipo) const;
    QString TextoDoCodigo(int codigo) const;

private:
    void PrepararCodigos();

    std::vector<TOcorrenciaCodigo> fParaCodigo, fParaTipo;
    std::optional<std::vector<int>> fConhecidos;
    std::vector<QString> fCodigos; // of fParaCodigo, in two digits
    TTextosCodigos fTextos;
    int fCodigoPadrao;
    TVizeTipoOcorrencia fTipoPadrao;
};

// Motive texts by occurrence type and code: the first group that lists the type and has
// a text for the code gives it; otherwise the fallback (empty when none).
class TTabelaMotivos {
public:
    struct TGrupo {
        std::vector<TVizeTipoOcorrencia> tipos;
        std::vector<TCodigoTexto> textos;
    };
    explicit TTabelaMotivos(std::vector<TGrupo> grupos);
    // The text, or an empty one when no group of the type has the code.
    QString Texto(TVizeTipoOcorrencia tipo, int codigo) const;
    // Whether some group lists the type.
    bool Trata(TVizeTipoOcorrencia tipo) const;

private:
    std::vector<TGrupo> fGrupos;
    std::vector<TTextosCodigos> fTextos; // of each group
};

} // namespace qelt::collection

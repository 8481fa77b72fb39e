// Banco Industrial do Brasil: digits, bar code and printed fields, the CNAB 400 records of
// the ABC Brasil platform and their return, and the bank's code tables.
#include "collection/banks/industrial/BancoIndustrialBrasil.h"
#include "collection/TextosDados.h"

#include "collection/BancoFactory.h"
#include "collection/Cedente.h"
#include "collection/DescricoesBase.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/abc/PlataformaABC.h"

#include <algorithm>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoIndustrialBrasil, cobBancoIndustrialBrasil);

TVizeBancoIndustrialBrasil::TVizeBancoIndustrialBrasil(TVizeBanco* AOwner) : TVizeBancoClass(AOwner) {
    fpNome = u"BCO INDUSTRIAL"_s;
    fpNumero = 604;
    fpDigito = 1;
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 3;
    fpLeitura400 = PlataformaABC::Leitura400();
}

unsigned TVizeBancoIndustrialBrasil::VariantesCNAB() const {
    // The bank has no CNAB 240 remittance of its own: refused instead of an empty file.
    return vcRemessa400 | vcRetorno400 | vcRetorno240;
}

QString TVizeBancoIndustrialBrasil::GetLocalPagamento() {
    return u"Pagavel em qualquer banco até o vencimento."_s;
}

QString TVizeBancoIndustrialBrasil::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    return PlataformaABC::DigitoModulo10(Cedente().Agencia() + ATitulo->Carteira() +
                                         CampoN(ATitulo->NossoNumero(), fpTamanhoMaximoNossoNum));
}

QString TVizeBancoIndustrialBrasil::DefineCarteiraCodigoBarras(TVizeTitulo* ATitulo) {
    const QString& carteira = ATitulo->Carteira();
    if (carteira == u"D" || carteira == u"4") return u"110"_s;
    if (carteira == u"6") return u"121"_s;
    return carteira;
}

QString TVizeBancoIndustrialBrasil::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    return CampoN(c.Agencia(), 4) + CampoN(DefineCarteiraCodigoBarras(ATitulo), 3) + CampoN(c.Operacao, 7) +
           CampoN(ATitulo->NossoNumero(), 10) + CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoIndustrialBrasil::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    const QString& carteira = ATitulo->Carteira();
    if (carteira != u"121" && carteira != u"110")
        throw qelt::Exception(u"Carteira Inválida.\r\nUtilize \"121 ou 110\""_s);
    const TVizeCedente& c = Cedente();
    return c.Agencia() + c.AgenciaDigito + u'/' + carteira + u'/' + CampoN(ATitulo->NossoNumero(), 10) +
           u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoIndustrialBrasil::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    return c.Agencia() + c.AgenciaDigito + u'/' + c.CodigoCedente;
}

void TVizeBancoIndustrialBrasil::GerarRegistroHeader400(int, QStringList& ARemessa) {
    const TVizeCedente& c = Cedente();
    ARemessa.append(PlataformaABC::Header400(c.CodigoCedente, c.Nome, fpNumero, fpNome));
}

void TVizeBancoIndustrialBrasil::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    aRemessa.append(
        PlataformaABC::Detalhe400(*this, *ATitulo, Cedente().CodigoCedente, qint64(aRemessa.size() + 1)));
    MontarRegistroBeneficiarioFinal400(ATitulo, aRemessa);
    if (ATitulo->ListaDadosNFe().Count() > 0) GerarRegistrosNFe(ATitulo, aRemessa);
}

void TVizeBancoIndustrialBrasil::MontarRegistroBeneficiarioFinal400(TVizeTitulo* ATitulo,
                                                                    QStringList& aRemessa) {
    const QString tipo = ATitulo->Sacado.SacadoAvalista.Pessoa == pFisica ? u"03"_s : u"04"_s;
    const QString registro = PlataformaABC::BeneficiarioFinal400(*ATitulo, tipo, qint64(aRemessa.size() + 1));
    if (!registro.isEmpty()) aRemessa.append(registro);
}

void TVizeBancoIndustrialBrasil::GerarRegistrosNFe(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    PlataformaABC::AcrescentarNFe400(*ATitulo, aRemessa);
}

void TVizeBancoIndustrialBrasil::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    PlataformaABC::LerCabecalho400(*this, ARetorno);
}

QStringView TVizeBancoIndustrialBrasil::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo*,
                                                              const TLeitura400&) {
    return CopyView(ALinha, 63, fpTamanhoMaximoNossoNum);
}

void TVizeBancoIndustrialBrasil::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                                      const TLeitura400&) {
    PlataformaABC::LerDetalhe400(*this, ALinha, ATitulo);
}

QList<const TDescricaoRegistro*> TVizeBancoIndustrialBrasil::DescricoesRegistros() const {
    return DescricoesDados::Lista(u"abc", u"Todas400") +
           QList<const TDescricaoRegistro*>{&DescricoesBase::Trailer400()};
}

// --- code tables ---

namespace {

struct TOcorrenciaIndustrial {
    int codigo;
    TVizeTipoOcorrencia tipo;
    const char* descricao;
};

const char* const kBaixaIndustrial[] = {"05", "06", "08"};
const char* const kInstrucaoIndustrial[] = {"04", "05", "14", "19", "20", "21", "22", "26", "27", "28",
                                            "29", "30", "36", "37", "38", "39", "40", "44", "51", "53",
                                            "57", "AA", "AE", "AG", "AH", "AI", "AK", "AU", "AY", "CB",
                                            "CT", "CW", "DO", "JK", "JQ", "JS", "JT"};
const char* const kEntradaIndustrial[] = {
    "03", "04", "05", "06", "08", "10", "14", "19", "20", "21", "22", "25", "26", "27", "28", "29", "30",
    "36", "37", "38", "39", "42", "43", "44", "46", "51", "52", "53", "54", "55", "56", "57", "58", "60",
    "87", "AA", "AB", "AE", "AG", "AH", "AI", "AJ", "AK", "AL", "AT", "AU", "AV", "AX", "AY", "BA", "BB",
    "BC", "BD", "BE", "BF", "BG", "BH", "CC", "CD", "CE", "CF", "CG", "CH", "CJ", "CK", "CS", "DA", "DB",
    "DC", "DD", "DE", "DG", "DH", "DI", "DJ", "DM", "DN", "DP", "DT", "EB", "G1", "G2", "G3", "G4", "HA",
    "HB", "HC", "HD", "HF", "HG", "HH", "HI", "HJ", "HK", "HL", "HM", "HN", "IX", "JB", "JC", "JH", "JI"};

template <size_t N> bool ListaIndustrial(const char* const (&lista)[N], const QString& codigo) {
    return std::any_of(std::begin(lista), std::end(lista),
                       [&codigo](const char* c) { return codigo == QLatin1StringView(c); });
}

} // namespace

TVizeTipoOcorrencia TVizeBancoIndustrialBrasil::CodOcorrenciaToTipo(int CodOcorrencia) {
    for (const auto& o : TextosDados::Tabela<TOcorrenciaIndustrial>(u"industrial", u"kOcorrenciasIndustrial"))
        if (o.codigo == CodOcorrencia) return o.tipo;
    return toTipoOcorrenciaNenhum;
}

QString TVizeBancoIndustrialBrasil::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    for (const auto& o : TextosDados::Tabela<TOcorrenciaIndustrial>(u"industrial", u"kOcorrenciasIndustrial"))
        if (o.tipo == TipoOcorrencia) return QString::fromUtf8(o.descricao);
    return u"Outras ocorrências"_s;
}

QString TVizeBancoIndustrialBrasil::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                                                 const QString& CodMotivo) {
    bool numerico = false;
    const int numero = CodMotivo.toInt(&numerico);
    // A number is looked up in two digits ("5" and "05" are one code), letters as they are.
    const QString codigo = numerico ? CampoZ(numero, 2) : CodMotivo;
    QString texto;
    switch (TipoOcorrencia) {
    case toRetornoBaixaRejeitada:
        if (ListaIndustrial(kBaixaIndustrial, codigo))
            texto = QString::fromUtf8(TextosDados::TextoDoCodigo(u"industrial", u"kBaixasAutBank", codigo));
        break;
    case toRetornoInstrucaoRejeitada:
        if (ListaIndustrial(kInstrucaoIndustrial, codigo))
            texto =
                QString::fromUtf8(TextosDados::TextoDoCodigo(u"industrial", u"kInstrucoesAutBank", codigo));
        break;
    case toRetornoRegistroRecusado:
        if (ListaIndustrial(kEntradaIndustrial, codigo))
            texto = QString::fromUtf8(TextosDados::TextoDoCodigo(u"industrial", u"kEntradasAutBank", codigo));
        break;
    default:
        return {};
    }
    if (texto.isEmpty()) return PadLeft(codigo, 2, u'0') + u" - Outros motivos"_s;
    return codigo + u" - "_s + texto;
}

} // namespace qelt::collection

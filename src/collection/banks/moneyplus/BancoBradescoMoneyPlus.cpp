// MoneyPlus: Bradesco numbering under bank 274, its CNAB 400 variants and CNAB 240 segments.
#include "collection/banks/moneyplus/BancoBradescoMoneyPlus.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesBase.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/bradesco/NumeracaoBradesco.h"
#include "collection/banks/bradesco/OcorrenciasBradesco.h"
#include "collection/banks/cresol/TabelasCresolSCRS.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoBradescoMoneyPlus, cobMoneyPlus);

namespace {

using F = TFormatoCampo;

const TDescricaoRegistro& DetalheMoneyPlus400() {
    static const TDescricaoRegistro d(QStringLiteral("MoneyPlus 400 detalhe"), 400,
                                      {{1, 1, F::K, "registro", "1"},
                                       {2, 21, F::K, "débito automático", "00000000000000000000"},
                                       {22, 24, F::N, "carteira"},
                                       {25, 29, F::N, "agência"},
                                       {30, 36, F::N, "conta"},
                                       {37, 37, F::N, "dígito da conta"},
                                       {38, 52, F::A, "seu número"},
                                       {53, 62, F::B},
                                       {63, 65, F::A, "banco"},
                                       {66, 66, F::A, "código da multa"},
                                       {67, 70, F::N, "multa"},
                                       {71, 81, F::N, "nosso número"},
                                       {82, 82, F::A, "dígito do nosso número"},
                                       {83, 92, F::N, "desconto por dia"},
                                       {93, 94, F::A, "emissão e débito"},
                                       {95, 105, F::B},
                                       {106, 108, F::A, "rateio e operação"},
                                       {109, 110, F::A, "movimento"},
                                       {111, 120, F::A, "número do documento"},
                                       {121, 126, F::A, "vencimento"},
                                       {127, 139, F::N, "valor"},
                                       {140, 147, F::K, "banco e agência cobradora", "00000000"},
                                       {148, 149, F::A, "espécie"},
                                       {150, 150, F::K, "aceite", "N"},
                                       {151, 156, F::A, "emissão"},
                                       {157, 160, F::A, "instruções"},
                                       {161, 173, F::N, "mora"},
                                       {174, 179, F::A, "data do desconto"},
                                       {180, 192, F::N, "desconto"},
                                       {193, 205, F::N, "IOF"},
                                       {206, 218, F::N, "abatimento"},
                                       {219, 220, F::A, "tipo de inscrição do pagador"},
                                       {221, 234, F::N, "CNPJ/CPF do pagador"},
                                       {235, 274, F::A, "nome do pagador"},
                                       {275, 314, F::A, "endereço"},
                                       {315, 326, F::A, "mensagem do pagador"},
                                       {327, 334, F::A, "CEP"},
                                       {335, 394, F::A, "avalista ou mensagem"},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

const TDescricaoRegistro& PagadorMoneyPlus400() {
    static const TDescricaoRegistro d(QStringLiteral("MoneyPlus 400 pagador"), 400,
                                      {{1, 1, F::K, "registro", "2"},
                                       {2, 81, F::A, "mensagem 1"},
                                       {82, 161, F::A, "mensagem 2"},
                                       {162, 241, F::A, "mensagem 3"},
                                       {242, 321, F::A, "mensagem 4"},
                                       {322, 327, F::A, "número"},
                                       {328, 347, F::A, "bairro"},
                                       {348, 349, F::A, "UF"},
                                       {350, 379, F::A, "cidade"},
                                       {380, 394, F::B},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

const TDescricaoRegistro& AvalistaMoneyPlus400() {
    static const TDescricaoRegistro d(QStringLiteral("MoneyPlus 400 avalista"), 400,
                                      {{1, 1, F::K, "registro", "7"},
                                       {2, 46, F::A, "endereço do avalista"},
                                       {47, 54, F::A, "CEP do avalista"},
                                       {55, 74, F::A, "cidade do avalista"},
                                       {75, 76, F::A, "UF do avalista"},
                                       {77, 366, F::B},
                                       {367, 369, F::N, "carteira"},
                                       {370, 374, F::N, "agência"},
                                       {375, 381, F::N, "conta"},
                                       {382, 382, F::N, "dígito da conta"},
                                       {383, 393, F::N, "nosso número"},
                                       {394, 394, F::A, "dígito do nosso número"},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

const TDescricaoRegistro& SegmentoQMoneyPlus() {
    static const TDescricaoRegistro d(
        QStringLiteral("MoneyPlus 240 segmento Q"), 240,
        DescricoesBase::SegmentoFebraban240(
            "Q", {{154, 169, F::K, "avalista", "0000000000000000"}, {170, 209, F::B}}));
    return d;
}

const TDescricaoRegistro& SegmentoRMoneyPlus() {
    static const TDescricaoRegistro d(
        QStringLiteral("MoneyPlus 240 segmento R"), 240,
        DescricoesBase::Segmento240(
            "R", {{18, 65, F::K, "descontos 2 e 3", "000000000000000000000000000000000000000000000000"},
                  {66, 66, F::A, "código da multa"},
                  {67, 74, F::A, "data da multa"},
                  {75, 89, F::N, "multa"},
                  {90, 199, F::B},
                  {200, 215, F::K, "zeros", "0000000000000000"},
                  {216, 216, F::B},
                  {217, 228, F::K, "zeros", "000000000000"},
                  {229, 230, F::B},
                  {231, 231, F::K, "aviso", "3"},
                  {232, 240, F::B}}));
    return d;
}

struct TEspecieMoneyPlus {
    const char* sigla;
    const char* codigo;
};

const TEspecieMoneyPlus kEspecies240MoneyPlus[] = {
    {"CH", "01"},  {"DM", "02"},  {"DMI", "03"}, {"DS", "04"},  {"DSI", "05"}, {"DR", "06"},  {"LC", "07"},
    {"NCC", "08"}, {"NCE", "09"}, {"NCI", "10"}, {"NCR", "11"}, {"NP", "12"},  {"NPR", "13"}, {"TM", "14"},
    {"TS", "15"},  {"NS", "16"},  {"RC", "17"},  {"FAT", "18"}, {"ND", "19"},  {"AP", "20"},  {"ME", "21"},
    {"PC", "22"},  {"NF", "23"},  {"DD", "24"},  {"CPR", "25"},
};
const TEspecieMoneyPlus kEspeciesV2MoneyPlus[] = {{"DM", "01"},  {"NP", "02"}, {"NS", "03"}, {"CS", "04"},
                                                  {"REC", "05"}, {"LC", "10"}, {"ND", "11"}, {"DS", "12"},
                                                  {"BDP", "32"}, {"OU", "99"}};
const TEspecieMoneyPlus kEspecies400MoneyPlus[] = {
    {"CH", "01"},  {"DM", "02"},  {"DMI", "03"}, {"DS", "04"},  {"DSI", "05"}, {"DR", "06"},  {"LC", "07"},
    {"NCC", "08"}, {"NCE", "09"}, {"NCI", "10"}, {"NCR", "11"}, {"NP", "12"},  {"NPR", "13"}, {"TM", "14"},
    {"TS", "15"},  {"NS", "16"},  {"RC", "17"},  {"FAT", "18"}, {"ND", "19"},  {"AP", "20"},  {"ME", "21"},
    {"PC", "22"},  {"PF", "23"},  {"DD", "24"},  {"CPR", "25"}, {"WT", "26"},  {"DAE", "27"}, {"DAM", "28"},
    {"DAU", "29"}, {"EC", "30"},  {"CC", "31"},  {"BP", "32"},  {"OU", "99"},
};

template <size_t N>
const char* BuscarEspecieMoneyPlus(const TEspecieMoneyPlus (&t)[N], const QString& especie) {
    for (const auto& e : t)
        if (especie.compare(QLatin1StringView(e.sigla), Qt::CaseInsensitive) == 0) return e.codigo;
    return nullptr;
}

} // namespace

TVizeBancoBradescoMoneyPlus::TVizeBancoBradescoMoneyPlus(TVizeBanco* AOwner) : TVizeBancoClass(AOwner) {
    fpDigito = 7;
    fpNome = u"MONEYPLUS"_s;
    fpNumero = 274;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
    fpLayoutVersaoArquivo = 84;
    fpLayoutVersaoLote = 42;
    fpDensidadeGravacao = u"06250"_s;
    fpModuloMultiplicadorInicial = 2;
    fpModuloMultiplicadorFinal = 7;
    fpCodParametroMovimento = u"MX"_s;
    FDigitosSequencialArquivoRemessa = 7;
}

QString TVizeBancoBradescoMoneyPlus::DigitoFinalModulo() {
    return fpModulo.ModuloFinal == 1 ? u"P"_s : TVizeBancoClass::DigitoFinalModulo();
}

QString TVizeBancoBradescoMoneyPlus::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    return NumeracaoBradesco::CampoLivre(
        {Cedente().Agencia(), ATitulo->Carteira(), ATitulo->NossoNumero(), Cedente().Conta()});
}

QString TVizeBancoBradescoMoneyPlus::DefineEspecieDoc(TVizeTitulo* ATitulo) {
    const QString& e = ATitulo->EspecieDoc;
    if (VIZeBoleto().LayoutRemessa == c240) {
        const char* c = BuscarEspecieMoneyPlus(kEspecies240MoneyPlus, e);
        return c ? QString::fromLatin1(c) : u"99"_s;
    }
    if (fpLayoutVersaoArquivo == 2) {
        const char* c = BuscarEspecieMoneyPlus(kEspeciesV2MoneyPlus, e);
        return c ? QString::fromLatin1(c) : e;
    }
    const char* c = BuscarEspecieMoneyPlus(kEspecies400MoneyPlus, e);
    return c ? QString::fromLatin1(c) : QString();
}

QString TVizeBancoBradescoMoneyPlus::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return ATitulo->Carteira() + u'/' + ATitulo->NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoBradescoMoneyPlus::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    return c.Agencia().right(4) + u" / "_s + QString::number(StrToInt64Def(c.Conta(), 0)) + u'-' +
           c.ContaDigito;
}

void TVizeBancoBradescoMoneyPlus::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    const int versao = fpLayoutVersaoArquivo;
    const bool v2 = versao == 2;
    QString nosso, digito;
    NossoNumeroEDigitoRemessa(ATitulo, nosso, digito);
    double multa = t.PercentualMulta;
    if (t.MultaValorFixo) multa = t.ValorDocumento() > 0 ? t.PercentualMulta / t.ValorDocumento() * 100 : 0;
    const QDate desconto = t.DataDesconto;
    const QString fim = v2 ? (t.Mensagem.isEmpty() ? QString() : t.Mensagem.value(0))
                           : CodigoInscricaoAvalista(ATitulo) + CampoN(OnlyNumber(a.CNPJCPF), 14) +
                                 CampoA(a.NomeAvalista, 40);

    TRegistroCNAB d(DetalheMoneyPlus400());
    d << StrToInt64Def(t.Carteira().trimmed(), 0) << StrToInt64Def(OnlyNumber(c.Agencia()), 0)
      << StrToInt64Def(OnlyNumber(c.Conta()), 0) << c.ContaDigito.trimmed() << t.SeuNumero
      << (v2 ? u"274"_s : u"000"_s) << (t.PercentualMulta > 0 ? u"2"_s : u"0"_s) << RoundHalfEven(multa * 100)
      << nosso << digito << CampoValor(t.ValorDescontoAntDia, 10)
      << (v2 ? u"  "_s : IdentificacaoEmissaoBoleto(ATitulo) + u'N') << (v2 ? u" 01"_s : u"2  "_s)
      << TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo) << t.NumeroDocumento
      << DataCNAB(t.Vencimento(), u"ddmmyy"_s) << CampoValor(t.ValorDocumento(), 13)
      << DefineEspecieDoc(ATitulo) << DataCNAB(t.DataDocumento, u"ddmmyy"_s)
      << (v2 ? u"    "_s : MontarInstrucoesProtesto400(ATitulo)) << CampoValor(t.ValorMoraJuros, 13)
      << (desconto.isValid() && desconto >= QDate(2000, 1, 1) ? DataCNAB(desconto, u"ddmmyy"_s) : u"000000"_s)
      << CampoValor(t.ValorDesconto, 13) << CampoValor(t.ValorIOF, 13) << CampoValor(t.ValorAbatimento, 13)
      << CodigoInscricaoSacado(ATitulo) << OnlyNumber(s.CNPJCPF) << s.NomeSacado
      << s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento << s.Mensagem << OnlyNumber(s.CEP) << fim
      << qint64(aRemessa.size() + 1);
    QString detalhe = d.Texto();
    if (t.ListaDadosNFe().Count() > 0) detalhe += t.ListaDadosNFe()[0]->ChaveNFe;
    aRemessa.append(MaiusculasAZ(detalhe));

    const QString mensagens = MontaInstrucoesCNAB400(ATitulo, int(aRemessa.size()));
    if (!mensagens.isEmpty()) aRemessa.append(MaiusculasAZ(mensagens));
    if (a.NomeAvalista.isEmpty()) return;
    if (versao == 3) {
        TRegistroCNAB r(PagadorMoneyPlus400());
        for (int i = 0; i < 4; ++i)
            r << t.Mensagem.value(i);
        r << s.Numero << s.Bairro << s.UF << s.Cidade << qint64(aRemessa.size() + 1);
        aRemessa.append(MaiusculasAZ(r.Texto()));
    } else if (v2) {
        // City and state take 20 and 2 positions, so the record keeps its 400.
        TRegistroCNAB r(AvalistaMoneyPlus400());
        r << a.Logradouro << OnlyNumber(a.CEP) << a.Cidade << a.UF << t.Carteira() << OnlyNumber(c.Agencia())
          << c.Conta() << c.ContaDigito << t.NossoNumero() << digito << qint64(aRemessa.size() + 1);
        aRemessa.append(MaiusculasAZ(r.Texto()));
    }
}

QString TVizeBancoBradescoMoneyPlus::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const int indice = VIZeBoleto().ListadeBoletos().IndexOf(ATitulo);
    const qint64 base = qint64(qMax(0, indice)) * 3;
    const QString movimento = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo);
    const QString emissao = CodigoResponsavelEmissao();
    const QDate vencimento = t.Vencimento();
    const bool protesto = t.DataProtesto().isValid() && t.DiasDeProtesto() >= 1;
    const bool baixa = t.DataBaixa.isValid() && t.DataBaixa > vencimento;
    auto valor = [](double v) { return v > 0 ? CampoValor(v, 15) : QString(15, u'0'); };
    const int banco = fpAOwner->Numero();

    TRegistroCNAB p(DescricoesDados::Registro(u"bradesco", u"SegmentoP"));
    p << banco << base + 1 << movimento << OnlyNumber(c.Agencia()) << c.AgenciaDigito << c.Conta()
      << c.ContaDigito << t.Carteira() << t.NossoNumero() << CalcularDigitoVerificador(ATitulo)
      << CodigoCaracteristicaTitulo(ATitulo) << emissao << emissao << t.NumeroDocumento
      << DataCNAB(vencimento) << CampoValor(t.ValorDocumento(), 15) << DefineEspecieDoc(ATitulo)
      << CodigoAceiteAN(ATitulo) << DataCNAB(t.DataDocumento) << CodigoMoraRemessa(ATitulo)
      << DataMoraJurosFormatada(ATitulo, u"ddmmyyyy"_s) << valor(t.ValorMoraJuros)
      << CodigoDescontoRemessa(ATitulo) << DefineDataDesconto(ATitulo, u"ddmmyyyy"_s)
      << valor(t.ValorDesconto) << CampoValor(t.ValorIOF, 15) << CampoValor(t.ValorAbatimento, 15)
      << (t.SeuNumero.isEmpty() ? t.NumeroDocumento : t.SeuNumero)
      << (protesto ? CodigoOpcaoTitulo(ATitulo) : u"3"_s) << (protesto ? t.DiasDeProtesto() : 0)
      << (baixa ? u"1"_s : u"2"_s) << (baixa ? vencimento.daysTo(t.DataBaixa) : qint64(0));

    const TVizeSacado& s = t.Sacado;
    TRegistroCNAB q(SegmentoQMoneyPlus());
    q << banco << base + 2 << movimento << (s.Pessoa == pJuridica ? u"2"_s : u"1"_s) << OnlyNumber(s.CNPJCPF)
      << s.NomeSacado << s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento << s.Bairro
      << OnlyNumber(s.CEP) << s.Cidade << s.UF;

    TRegistroCNAB r(SegmentoRMoneyPlus());
    r << banco << base + 3 << movimento << CodigoMultaRemessa(ATitulo)
      << DataMultaFormatada(ATitulo, u"ddmmyyyy"_s) << valor(t.PercentualMulta);
    return p.Texto() + u"\r\n"_s + q.Texto() + u"\r\n"_s + r.Texto();
}

TVizeTipoOcorrencia TVizeBancoBradescoMoneyPlus::CodOcorrenciaToTipo(int CodOcorrencia) {
    return TabelasCresolSCRS::CodOcorrenciaToTipo(CodOcorrencia, VIZeBoleto().LayoutRemessa == c240);
}

QString TVizeBancoBradescoMoneyPlus::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    return TabelasCresolSCRS::TipoOcorrenciaToCod(TipoOcorrencia, VIZeBoleto().LayoutRemessa == c240);
}

QString TVizeBancoBradescoMoneyPlus::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    return TabelasCresolSCRS::TipoOcorrenciaToDescricao(TipoOcorrencia, VIZeBoleto().LayoutRemessa == c240);
}

QString TVizeBancoBradescoMoneyPlus::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                                                  int CodMotivo) {
    return TabelasCresolSCRS::MotivoInteiro(TipoOcorrencia, CodMotivo, false);
}

TVizeTipoOcorrencia TVizeBancoBradescoMoneyPlus::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    return OcorrenciasBradesco::TipoRemessa(CodOcorrencia);
}

QString TVizeBancoBradescoMoneyPlus::TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) {
    return OcorrenciasBradesco::CodigoRemessa(TipoOcorrencia, VIZeBoleto().LayoutRemessa == c240);
}

QList<const TDescricaoRegistro*> TVizeBancoBradescoMoneyPlus::DescricoesRegistros() const {
    return DescricoesBase::Todas() << &DetalheMoneyPlus400() << &PagadorMoneyPlus400()
                                   << &AvalistaMoneyPlus400()
                                   << &DescricoesDados::Registro(u"bradesco", u"SegmentoP")
                                   << &SegmentoQMoneyPlus() << &SegmentoRMoneyPlus();
}

} // namespace qelt::collection

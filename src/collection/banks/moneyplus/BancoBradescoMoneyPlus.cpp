// MoneyPlus: Bradesco numbering under bank 274, its CNAB 400 variants and CNAB 240 segments.
#include "collection/banks/moneyplus/BancoBradescoMoneyPlus.h"
#include "collection/TextosDados.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesBase.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/bradesco/BancoBradesco.h"
#include "collection/banks/bradesco/NumeracaoBradesco.h"
#include "collection/banks/cresol/BancoCresolSCRS.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoBradescoMoneyPlus, cobMoneyPlus);

namespace {

struct TEspecieMoneyPlus {
    const char* sigla;
    const char* codigo;
};

const char* BuscarEspecieMoneyPlus(const std::vector<TEspecieMoneyPlus>& t, const QString& especie) {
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
        const char* c = BuscarEspecieMoneyPlus(
            TextosDados::Tabela<TEspecieMoneyPlus>(u"moneyplus", u"kEspecies240MoneyPlus"), e);
        return c ? QString::fromLatin1(c) : u"99"_s;
    }
    if (fpLayoutVersaoArquivo == 2) {
        const char* c = BuscarEspecieMoneyPlus(
            TextosDados::Tabela<TEspecieMoneyPlus>(u"moneyplus", u"kEspeciesV2MoneyPlus"), e);
        return c ? QString::fromLatin1(c) : e;
    }
    const char* c = BuscarEspecieMoneyPlus(
        TextosDados::Tabela<TEspecieMoneyPlus>(u"moneyplus", u"kEspecies400MoneyPlus"), e);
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

    TRegistroCNAB d(DescricoesDados::Registro(u"moneyplus", u"DetalheMoneyPlus400"));
    d << StrToInt64Def(t.Carteira().trimmed(), 0) << StrToInt64Def(OnlyNumber(c.Agencia()), 0)
      << StrToInt64Def(OnlyNumber(c.Conta()), 0) << c.ContaDigito.trimmed() << t.SeuNumero
      << (v2 ? u"274"_s : u"000"_s) << (t.PercentualMulta > 0 ? u"2"_s : u"0"_s) << RoundHalfEven(multa * 100)
      << nosso << digito << CampoValorCurto(t.ValorDescontoAntDia, 10)
      << (v2 ? u"  "_s : IdentificacaoEmissaoBoleto(ATitulo) + u'N') << (v2 ? u" 01"_s : u"2  "_s)
      << TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo) << t.NumeroDocumento
      << DataCNABCurta(t.Vencimento(), u"ddmmyy"_s) << CampoValorCurto(t.ValorDocumento(), 13)
      << DefineEspecieDoc(ATitulo) << DataCNABCurta(t.DataDocumento, u"ddmmyy"_s)
      << (v2 ? u"    "_s : MontarInstrucoesProtesto400(ATitulo)) << CampoValorCurto(t.ValorMoraJuros, 13)
      << (desconto.isValid() && desconto >= QDate(2000, 1, 1) ? DataCNAB(desconto, u"ddmmyy"_s) : u"000000"_s)
      << CampoValorCurto(t.ValorDesconto, 13) << CampoValorCurto(t.ValorIOF, 13)
      << CampoValorCurto(t.ValorAbatimento, 13) << CodigoInscricaoSacado(ATitulo) << OnlyNumber(s.CNPJCPF)
      << s.NomeSacado << s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento << s.Mensagem
      << OnlyNumber(s.CEP) << fim << qint64(aRemessa.size() + 1);
    QString detalhe = d.Texto();
    if (t.ListaDadosNFe().Count() > 0) detalhe += t.ListaDadosNFe()[0]->ChaveNFe;
    aRemessa.append(MaiusculasAZ(detalhe));

    const QString mensagens = MontaInstrucoesCNAB400(ATitulo, int(aRemessa.size()));
    if (!mensagens.isEmpty()) aRemessa.append(MaiusculasAZ(mensagens));
    if (a.NomeAvalista.isEmpty()) return;
    if (versao == 3) {
        TRegistroCNAB r(DescricoesDados::Registro(u"moneyplus", u"PagadorMoneyPlus400"));
        for (int i = 0; i < 4; ++i)
            r << t.Mensagem.value(i);
        r << s.Numero << s.Bairro << s.UF << s.Cidade << qint64(aRemessa.size() + 1);
        aRemessa.append(MaiusculasAZ(r.Texto()));
    } else if (v2) {
        // City and state take 20 and 2 positions, so the record keeps its 400.
        TRegistroCNAB r(DescricoesDados::Registro(u"moneyplus", u"AvalistaMoneyPlus400"));
        r << a.Logradouro << OnlyNumber(a.CEP) << a.Cidade << a.UF << t.Carteira() << OnlyNumber(c.Agencia())
          << c.Conta() << c.ContaDigito << t.NossoNumero() << digito << qint64(aRemessa.size() + 1);
        aRemessa.append(MaiusculasAZ(r.Texto()));
    }
}

QString TVizeBancoBradescoMoneyPlus::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const int indice = VIZeBoleto().ListadeBoletos().IndexOf(ATitulo);
    const qint64 base = qint64(qMax(0, indice)) * 3;
    const QString movimento = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo);
    const int banco = fpAOwner->Numero();
    const QString p = TVizeBancoBradesco::SegmentoP240(*this, ATitulo, banco, base + 1);

    const TVizeSacado& s = t.Sacado;
    TRegistroCNAB q(DescricoesDados::Registro(u"moneyplus", u"SegmentoQMoneyPlus"));
    q << banco << base + 2 << movimento << (s.Pessoa == pJuridica ? u"2"_s : u"1"_s) << OnlyNumber(s.CNPJCPF)
      << s.NomeSacado << s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento << s.Bairro
      << OnlyNumber(s.CEP) << s.Cidade << s.UF;

    TRegistroCNAB r(DescricoesDados::Registro(u"moneyplus", u"SegmentoRMoneyPlus"));
    r << banco << base + 3 << movimento << CodigoMultaRemessa(ATitulo)
      << DataMultaFormatada(ATitulo, u"ddmmyyyy"_s) << TVizeBancoBradesco::ValorOuZeros(t.PercentualMulta);
    return Linhas({p, q.Texto(), r.Texto()});
}

TVizeTipoOcorrencia TVizeBancoBradescoMoneyPlus::CodOcorrenciaToTipo(int CodOcorrencia) {
    return OcorrenciasBradesco::Tipo(CodOcorrencia, VIZeBoleto().LayoutRemessa == c240);
}

QString TVizeBancoBradescoMoneyPlus::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    return OcorrenciasBradesco::Codigo(TipoOcorrencia, VIZeBoleto().LayoutRemessa == c240);
}

QString TVizeBancoBradescoMoneyPlus::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    return OcorrenciasBradesco::Descricao(TipoOcorrencia, VIZeBoleto().LayoutRemessa == c240, true);
}

QString TVizeBancoBradescoMoneyPlus::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                                                  int CodMotivo) {
    return TVizeBancoCresolSCRS::MotivoInteiro(TipoOcorrencia, CodMotivo, false);
}

TVizeTipoOcorrencia TVizeBancoBradescoMoneyPlus::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    return OcorrenciasBradesco::TipoRemessa(CodOcorrencia);
}

QString TVizeBancoBradescoMoneyPlus::TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) {
    return OcorrenciasBradesco::CodigoRemessa(TipoOcorrencia, VIZeBoleto().LayoutRemessa == c240);
}

QList<const TDescricaoRegistro*> TVizeBancoBradescoMoneyPlus::DescricoesRegistros() const {
    return DescricoesBase::Todas() << &DescricoesDados::Registro(u"moneyplus", u"DetalheMoneyPlus400")
                                   << &DescricoesDados::Registro(u"moneyplus", u"PagadorMoneyPlus400")
                                   << &DescricoesDados::Registro(u"moneyplus", u"AvalistaMoneyPlus400")
                                   << &DescricoesDados::Registro(u"bradesco", u"SegmentoP")
                                   << &DescricoesDados::Registro(u"moneyplus", u"SegmentoQMoneyPlus")
                                   << &DescricoesDados::Registro(u"moneyplus", u"SegmentoRMoneyPlus");
}

} // namespace qelt::collection

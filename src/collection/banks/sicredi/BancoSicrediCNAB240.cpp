// Sicredi CNAB 240 remittance: one lot of P, Q, R and, with a PIX key, Y-04 per title.
#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"

#include "collection/DescricoesDados.h"
#include "collection/banks/sicredi/BancoSicredi.h"
#include <algorithm>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

QString MovimentoSicredi240(TVizeTipoOcorrencia tipo) {
    return TextosDados::CodigoDoTipo(u"sicredi", u"MovimentoSicredi240", tipo, u"01");
}

QString EspecieSicredi240(const QString& especie) {
    const char* codigo = TextosDados::TextoDoCodigo(u"sicredi", u"Especies240", especie);
    return codigo ? QString::fromLatin1(codigo) : u"99"_s;
}

QString InscricaoSicredi240(TVizePessoaCedente tipo) {
    return tipo == pFisica ? u"1"_s : (tipo == pJuridica ? u"2"_s : u"9"_s);
}

QString PessoaSicredi240(TVizePessoa pessoa, const QString& outra) {
    return pessoa == pFisica ? u"1"_s : (pessoa == pJuridica ? u"2"_s : outra);
}

// The pre-issued kind has no code of its own: it is written as the co-operative's issue.
QString EmissaoSicredi240(TVizeResponEmissao emissao) {
    switch (emissao) {
    case tbCliEmite:
        return u"22"_s;
    case tbBancoReemite:
        return u"41"_s;
    case tbBancoNaoReemite:
        return u"52"_s;
    default:
        return u"11"_s;
    }
}

QString DataOuZerosSicredi(const QDate& data) {
    return data.isValid() ? DataCNAB(data) : u"00000000"_s;
}

} // namespace

QString TVizeBancoSicredi::GerarRegistroHeader240(int NumeroRemessa) {
    const TVizeCedente& c = Cedente();
    const QDateTime agora = AgoraBoleto();
    const QString hoje = DataCNAB(agora.date());
    const QString inscricao = InscricaoSicredi240(c.TipoInscricao());
    const QString documento = OnlyNumber(c.CNPJCPF());
    const QString agencia = OnlyNumber(c.Agencia());
    const QString conta = OnlyNumber(c.Conta());
    TRegistroCNAB arquivo(DescricoesDados::Registro(u"sicredi", u"HeaderArquivo240"));
    arquivo << inscricao << documento << agencia << conta
            << (c.ContaDigito.isEmpty() ? u"0"_s : c.ContaDigito) << c.DigitoVerificadorAgenciaConta << c.Nome
            << hoje << agora.time().toString(u"HHmmss"_s) << NumeroRemessa << fpLayoutVersaoArquivo;
    TRegistroCNAB lote(DescricoesDados::Registro(u"sicredi", u"HeaderLote240"));
    lote << fpLayoutVersaoLote << inscricao << documento << agencia << conta << c.ContaDigito
         << c.DigitoVerificadorAgenciaConta << c.Nome << NumeroRemessa << hoje;
    return (Linhas({arquivo.Texto(), lote.Texto()})).toUpper();
}

QString TVizeBancoSicredi::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const TVizeSacadoAvalista& av = s.SacadoAvalista;
    const bool pix = !c.PIX.Chave.isEmpty();
    fpQtdRegsCobranca = pix ? 4 : 3;
    const qint64 base = qint64(VIZeBoleto().ListadeBoletos().IndexOf(ATitulo)) * fpQtdRegsCobranca;
    const QString movimento = MovimentoSicredi240(t.OcorrenciaOriginal.Tipo);

    QString codigoProtesto = u"3"_s;
    qint64 diasProtesto = 0;
    const QDate vencimento = t.Vencimento();
    if (t.DataProtesto().isValid() && t.DataProtesto() > vencimento) {
        codigoProtesto = u"1"_s;
        diasProtesto = vencimento.daysTo(t.DataProtesto());
    } else if (t.DataNegativacao().isValid() && vencimento.isValid() &&
               t.DataNegativacao() >= vencimento.addDays(3)) {
        codigoProtesto = u"8"_s;
        diasProtesto = vencimento.daysTo(t.DataNegativacao());
    }
    if (movimento == u"75" || movimento == u"76") codigoProtesto = u"9"_s;

    TRegistroCNAB p(DescricoesDados::Registro(u"sicredi", u"SegmentoP"));
    p << base + 1 << movimento << OnlyNumber(c.Agencia()) << OnlyNumber(c.Conta()) << c.ContaDigito
      << OnlyNumber(MontarCampoNossoNumero(ATitulo)) << TipoDocumentoCedenteRemessa()
      << EmissaoSicredi240(c.ResponEmissao) << t.NumeroDocumento << DataCNABCurta(vencimento)
      << CampoValorCurto(t.ValorDocumento(), 15) << EspecieSicredi240(t.EspecieDoc)
      << (t.Aceite == atSim ? u"A"_s : u"N"_s) << DataCNABCurta(t.DataDocumento) << CodigoMoraRemessa(ATitulo)
      << DataOuZerosSicredi(t.DataMoraJuros) << CampoZCurto(RoundHalfEven(t.ValorMoraJuros * 100), 15)
      << TipoDescontoToString(t.TipoDesconto) << DefineDataDesconto(ATitulo, u"ddmmyyyy"_s)
      << CampoValorCurto(t.ValorDesconto, 15) << CampoValorCurto(t.ValorIOF, 15)
      << CampoValorCurto(t.ValorAbatimento, 15) << t.SeuNumero << codigoProtesto
      << CampoZCurto(std::clamp<qint64>(diasProtesto, 0, 99), 2);

    QString endereco = s.Logradouro;
    if (!s.Numero.isEmpty()) endereco += u", "_s + s.Numero;
    const QString cep = PadLeft(OnlyNumber(s.CEP), 8, u'0');
    TRegistroCNAB q(DescricoesDados::Registro(u"sicredi", u"SegmentoQ"));
    q << base + 2 << movimento << PessoaSicredi240(s.Pessoa, u"9"_s)
      << (s.CNPJCPF.isEmpty() ? QString() : PadLeft(OnlyNumber(s.CNPJCPF), 15, u'0'))
      << TextoSemAcento(s.NomeSacado) << endereco.trimmed() << TextoSemAcento(s.Bairro) << cep.left(5)
      << cep.right(3) << TextoSemAcento(s.Cidade) << s.UF << PessoaSicredi240(av.Pessoa, u"0"_s)
      << (av.CNPJCPF.isEmpty() ? QString() : PadLeft(OnlyNumber(av.CNPJCPF), 15, u'0'))
      << TextoSemAcento(av.NomeAvalista);

    TRegistroCNAB r(DescricoesDados::Registro(u"sicredi", u"SegmentoR"));
    r << fpNumero << base + 3 << movimento << TipoDescontoToString(t.TipoDesconto2)
      << (t.ValorDesconto2 == 0 ? u"00000000"_s : DataOuZerosSicredi(t.DataDesconto2))
      << CampoValorCurto(t.ValorDesconto2, 15) << TipoDescontoToString(t.TipoDesconto3)
      << (t.ValorDesconto3 == 0 ? u"00000000"_s : DataOuZerosSicredi(t.DataDesconto3))
      << CampoValorCurto(t.ValorDesconto3, 15) << DataOuZerosSicredi(t.DataMulta)
      << (t.PercentualMulta > 0 ? CampoZ(RoundHalfEven(t.PercentualMulta * 100), 15) : u"0"_s);

    QString texto = Linhas({p.Texto(), q.Texto(), r.Texto()});
    if (!pix) return texto.toUpper();
    // The key and the transaction id keep their case, so nothing is upper-cased.
    TRegistroCNAB y(DescricoesDados::Registro(u"sicredi", u"SegmentoY04"));
    y << fpNumero << base + 4 << c.PIX.Chave << (t.QrCode() ? t.QrCode()->txId : QString());
    return texto + u"\r\n"_s + y.Texto();
}

QString TVizeBancoSicredi::GerarRegistroTrailler240(QStringList& ARemessa) {
    const qint64 titulos = ARemessa.size() - 1;
    TRegistroCNAB lote(DescricoesDados::Registro(u"sicredi", u"TrailerLote240"));
    lote << fpNumero << titulos * fpQtdRegsCobranca + 2;
    TRegistroCNAB arquivo(DescricoesDados::Registro(u"sicredi", u"TrailerArquivo240"));
    arquivo << titulos * fpQtdRegsCobranca + 4;
    return Linhas({lote.Texto(), arquivo.Texto()});
}

} // namespace qelt::collection

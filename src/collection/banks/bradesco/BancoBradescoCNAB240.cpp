// Bradesco CNAB 240 detail: segments P, Q and, with a second or third discount or a fine, R.
#include "collection/DescricoesDados.h"
#include "collection/banks/bradesco/BancoBradesco.h"

#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QString TVizeBancoBradesco::SegmentoP240(TVizeBancoClass& banco, TVizeTitulo* ATitulo, int numero,
                                         qint64 sequencia) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = banco.Cedente();
    const QString emissao = banco.CodigoResponsavelEmissao();
    const QDate vencimento = t.Vencimento();
    const bool protesto = t.DataProtesto().isValid() && t.DiasDeProtesto() >= 1;
    const bool baixa = t.DataBaixa.isValid() && t.DataBaixa > vencimento;
    TRegistroCNAB p(DescricoesDados::Registro(u"bradesco", u"SegmentoP"));
    p << numero << sequencia << banco.TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo)
      << OnlyNumber(c.Agencia()) << c.AgenciaDigito << c.Conta() << c.ContaDigito << t.Carteira()
      << t.NossoNumero() << banco.CalcularDigitoVerificador(ATitulo)
      << banco.CodigoCaracteristicaTitulo(ATitulo) << emissao << emissao << t.NumeroDocumento
      << DataCNABCurta(vencimento) << CampoValorCurto(t.ValorDocumento(), 15)
      << banco.DefineEspecieDoc(ATitulo) << banco.CodigoAceiteAN(ATitulo) << DataCNABCurta(t.DataDocumento)
      << banco.CodigoMoraRemessa(ATitulo) << banco.DataMoraJurosFormatada(ATitulo, u"ddmmyyyy"_s)
      << ValorOuZeros(t.ValorMoraJuros) << banco.CodigoDescontoRemessa(ATitulo)
      << banco.DefineDataDesconto(ATitulo, u"ddmmyyyy"_s) << ValorOuZeros(t.ValorDesconto)
      << CampoValorCurto(t.ValorIOF, 15) << CampoValorCurto(t.ValorAbatimento, 15)
      << (t.SeuNumero.isEmpty() ? t.NumeroDocumento : t.SeuNumero)
      << (protesto ? banco.CodigoOpcaoTitulo(ATitulo) : u"3"_s) << (protesto ? t.DiasDeProtesto() : 0)
      << (baixa ? u"1"_s : u"2"_s) << (baixa ? vencimento.daysTo(t.DataBaixa) : qint64(0));
    return p.Texto();
}

QString TVizeBancoBradesco::ValorOuZeros(double valor) {
    return valor > 0 ? CampoValor(valor, 15) : QString(15, u'0');
}

QString TVizeBancoBradesco::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const QString movimento = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo);
    QString texto = SegmentoP240(*this, ATitulo, fpNumero, fpQtdRegsLote + 1);
    ++fpQtdRegsLote;

    const TVizeSacado& s = t.Sacado;
    TRegistroCNAB q(DescricoesDados::Registro(u"bradesco", u"SegmentoQ"));
    q << fpNumero << fpQtdRegsLote + 1 << movimento << (s.Pessoa == pJuridica ? u"2"_s : u"1"_s)
      << OnlyNumber(s.CNPJCPF) << s.NomeSacado
      << s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento + u' ' + s.Bairro << s.Bairro
      << OnlyNumber(s.CEP) << s.Cidade << s.UF << OnlyNumber(s.SacadoAvalista.CNPJCPF)
      << s.SacadoAvalista.NomeAvalista;
    texto += u"\r\n"_s + q.Texto();
    ++fpQtdRegsLote;

    if (t.TipoDesconto2 != tdNaoConcederDesconto || t.TipoDesconto3 != tdNaoConcederDesconto ||
        t.PercentualMulta > 0) {
        const bool d2 = t.TipoDesconto2 != tdNaoConcederDesconto;
        const bool d3 = t.TipoDesconto3 != tdNaoConcederDesconto;
        auto data = [](bool tipo, const QDate& d) {
            return tipo && d.isValid() ? DataCNAB(d) : u"00000000"_s;
        };
        auto desconto = [](bool tipo, double v) { return tipo ? ValorOuZeros(v) : QString(15, u'0'); };
        TRegistroCNAB r(DescricoesDados::Registro(u"bradesco", u"SegmentoR"));
        r << fpNumero << fpQtdRegsLote + 1 << movimento << TipoDescontoToString(t.TipoDesconto2)
          << data(d2, t.DataDesconto2) << desconto(d2, t.ValorDesconto2)
          << TipoDescontoToString(t.TipoDesconto3) << data(d3, t.DataDesconto3)
          << desconto(d3, t.ValorDesconto3) << CodigoMultaRemessa(ATitulo)
          << DataMultaFormatada(ATitulo, u"ddmmyyyy"_s) << ValorOuZeros(t.PercentualMulta);
        texto += u"\r\n"_s + r.Texto();
        ++fpQtdRegsLote;
    }
    return texto;
}

} // namespace qelt::collection

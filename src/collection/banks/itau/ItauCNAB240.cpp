// Itaú CNAB 240 remittance: segments P, Q and, with a second or third discount or a
// fine, R; the headers and trailers are the layout base's with Itaú's hooks.
#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/itau/BancoItau.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// Street, number and complement as one address field.
QString EnderecoItau(const QString& logradouro, const QString& numero, const QString& complemento) {
    return logradouro + u' ' + numero + u' ' + complemento;
}

// A date of a CNAB 240 field, or zeros when there is none (never the zero date as a day).
QString DataItau240(const QDate& data) {
    return DataCNAB(data, u"ddmmyyyy"_s);
}

} // namespace

QString TVizeBancoItau::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    ++fpQtdRegsCobranca;
    ++fpQtdRegsLote;
    fTipoOcorrenciaRemessa = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo);

    const QString especie = DefineEspecieDoc(ATitulo);
    const QString aceite = CodigoAceiteAN(ATitulo);
    const QString protesto = CodigoProtestoNegativacao(ATitulo);
    DefinirDataProtestoNegativacao(ATitulo);
    const QString dataMora = DataMoraJurosFormatada(ATitulo, u"ddmmyyyy"_s);
    const QString dataDesconto = DefineDataDesconto(ATitulo, u"ddmmyyyy"_s);
    const QString inscricaoSacado = CodigoInscricaoSacado(ATitulo);
    const QString inscricaoAvalista = CodigoInscricaoAvalista(ATitulo);
    fpVlrRegsCobranca += t.ValorDocumento();

    const bool baixa = t.DataBaixa.isValid() && t.DataBaixa > t.Vencimento();
    TRegistroCNAB p(DescricoesDados::Registro(u"itau", u"SegmentoP"));
    p << fpQtdRegsLote << fTipoOcorrenciaRemessa << OnlyNumber(c.Agencia()) << OnlyNumber(c.Conta())
      << c.ContaDigito << t.Carteira() << PadLeft(t.NossoNumero(), 8, u'0')
      << CalcularDigitoVerificador(ATitulo) << t.NumeroDocumento << DataItau240(t.Vencimento())
      << CampoValorCurto(t.ValorDocumento(), 15) << especie << aceite << DataItau240(t.DataDocumento)
      << dataMora << (t.ValorMoraJuros > 0 ? CampoValor(t.ValorMoraJuros, 15) : QString(15, u'0'))
      << dataDesconto << (t.ValorDesconto > 0 ? CampoValor(t.ValorDesconto, 15) : QString(15, u'0'))
      << CampoValorCurto(t.ValorIOF, 15) << CampoValorCurto(t.ValorAbatimento, 15) << t.SeuNumero << protesto
      << DiasProtestoEscritos(ATitulo) << (baixa ? u"1"_s : u"0"_s)
      << (baixa ? CampoZ(t.Vencimento().daysTo(t.DataBaixa), 2) : u"00"_s);

    const TVizeSacado& s = t.Sacado;
    ++fpQtdRegsLote;
    TRegistroCNAB q(DescricoesDados::Registro(u"itau", u"SegmentoQ"));
    q << fpQtdRegsLote << fTipoOcorrenciaRemessa << inscricaoSacado << OnlyNumber(s.CNPJCPF) << s.NomeSacado
      << EnderecoItau(s.Logradouro, s.Numero, s.Complemento) << s.Bairro << OnlyNumber(s.CEP) << s.Cidade
      << s.UF
      // CEP and guarantor document as digits: a stored mask would be cut into the field.
      << inscricaoAvalista << OnlyNumber(s.SacadoAvalista.CNPJCPF) << s.SacadoAvalista.NomeAvalista;

    QString texto = Linhas({p.Texto(), q.Texto()});
    const bool movimentoComR =
        fTipoOcorrenciaRemessa == u"01" || fTipoOcorrenciaRemessa == u"49" || fTipoOcorrenciaRemessa == u"31";
    if (movimentoComR && (t.ValorDesconto2 > 0 || t.ValorDesconto3 > 0 || t.PercentualMulta > 0)) {
        ++fpQtdRegsLote;
        const bool multa = t.PercentualMulta > 0;
        TRegistroCNAB r(DescricoesDados::Registro(u"itau", u"SegmentoR"));
        r << fpQtdRegsLote << fTipoOcorrenciaRemessa
          << (t.ValorDesconto2 > 0 ? DataItau240(t.DataDesconto2) : u"00000000"_s)
          << CampoValorCurto(t.ValorDesconto2, 15)
          << (t.ValorDesconto3 > 0 ? DataItau240(t.DataDesconto3) : u"00000000"_s)
          << CampoValorCurto(t.ValorDesconto3, 15)
          << (multa ? (t.MultaValorFixo ? u"1"_s : u"2"_s) : u"0"_s)
          // A fine without a date writes zeros, never the zero date as a day.
          << (multa ? DataItau240(t.DataMulta) : u"00000000"_s)
          << (multa ? CampoValor(t.PercentualMulta, 15) : QString(15, u'0'));
        texto += u"\r\n"_s + r.Texto();
    }
    return texto;
}

} // namespace qelt::collection

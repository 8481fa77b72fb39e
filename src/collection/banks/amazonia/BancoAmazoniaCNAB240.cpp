// Banco da Amazônia CNAB 240 remittance: file and lot headers, segments P, Q and R for
// every title, lot and file trailers.
#include "collection/DescricoesDados.h"
#include "collection/TextosDados.h"
#include "collection/banks/amazonia/BancoAmazonia.h"

#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

QString InscricaoAmazonia(const TVizeCedente& c) {
    return c.TipoInscricao() == pFisica ? u"1"_s : c.TipoInscricao() == pJuridica ? u"2"_s : QString();
}

QString MovimentoAmazonia(TVizeTipoOcorrencia tipo) {
    return TextosDados::CodigoDoTipo(u"amazonia", u"MovimentoAmazonia", tipo, u"01");
}

QString EmissaoAmazonia(TVizeResponEmissao emissao) {
    switch (emissao) {
    case tbCliEmite:
        return u"22"_s;
    case tbBancoEmite:
        return u"11"_s;
    case tbBancoReemite:
        return u"41"_s;
    case tbBancoNaoReemite:
        return u"52"_s;
    default:
        return QString(); // the bank has no code for pre-issued slips
    }
}

QString ZeroSeVazioAmazonia(const QString& texto) {
    return texto.isEmpty() ? u"0"_s : texto;
}

} // namespace

QList<const TDescricaoRegistro*> TVizeBancoAmazonia::DescricoesRegistros() const {
    return {&DescricoesDados::Registro(u"amazonia", u"HeaderArquivoAmazonia"),
            &DescricoesDados::Registro(u"amazonia", u"HeaderLoteAmazonia"),
            &DescricoesDados::Registro(u"amazonia", u"SegmentoPAmazonia"),
            &DescricoesDados::Registro(u"amazonia", u"SegmentoQAmazonia"),
            &DescricoesDados::Registro(u"amazonia", u"SegmentoRAmazonia"),
            &DescricoesDados::Registro(u"amazonia", u"TrailerLoteAmazonia"),
            &DescricoesDados::Registro(u"amazonia", u"TrailerArquivoAmazonia")};
}

QString TVizeBancoAmazonia::GerarRegistroHeader240(int NumeroRemessa) {
    const TVizeCedente& c = Cedente();
    const QDateTime agora = AgoraBoleto();
    const QString hoje = DataCNAB(agora.date());
    const QString documento = OnlyNumber(c.CNPJCPF());
    const QString convenio = OnlyNumber(c.Convenio);
    const QString nome = TextoSemAcento(c.Nome);
    TRegistroCNAB arquivo(DescricoesDados::Registro(u"amazonia", u"HeaderArquivoAmazonia"));
    arquivo << InscricaoAmazonia(c) << documento << convenio << OnlyNumber(c.Agencia())
            << ZeroSeVazioAmazonia(c.AgenciaDigito) << c.Conta() << ZeroSeVazioAmazonia(c.ContaDigito) << nome
            << hoje << agora.time().toString(u"HHmmss"_s) << NumeroRemessa
            << (VIZeBoleto().Homologacao ? u"REMESSA-TESTE"_s : u"REMESSA-PRODUCAO"_s);
    TRegistroCNAB lote(DescricoesDados::Registro(u"amazonia", u"HeaderLoteAmazonia"));
    lote << InscricaoAmazonia(c) << documento << convenio << OnlyNumber(c.Agencia())
         << ZeroSeVazioAmazonia(c.AgenciaDigito) << c.Conta() << ZeroSeVazioAmazonia(c.ContaDigito) << nome
         << NumeroRemessa << hoje;
    return Linhas({arquivo.Texto(), lote.Texto()});
}

QString TVizeBancoAmazonia::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const int q0 = VIZeBoleto().ListadeBoletos().IndexOf(ATitulo) * 3;

    const int carteira = StrToIntDef(t.Carteira(), 0);
    const QString nossoArmazenado = OnlyNumber(t.NossoNumero());
    QString nossoNumero, digito;
    const bool carteiraDoBanco = carteira == 11 || carteira == 12 || carteira == 15 || carteira == 17 ||
                                 carteira == 31 || carteira == 51;
    if (carteiraDoBanco && c.ResponEmissao != tbCliEmite && StrToInt64Def(nossoArmazenado, 0) == 0) {
        nossoNumero = QString(20, u'0');
        digito = u" "_s;
    } else {
        nossoNumero = NossoNumeroFormatado(ATitulo);
        const bool semDigito =
            CalcularTamMaximoNossoNumero(t.Carteira(), t.NossoNumero()) == 20 || c.Convenio.size() == 7;
        digito = semDigito ? QString() : CalcularDigitoVerificador(ATitulo);
    }
    while (nossoNumero.size() > 1 && nossoNumero.startsWith(u'0'))
        nossoNumero.remove(0, 1);

    const QString movimento = MovimentoAmazonia(t.OcorrenciaOriginal.Tipo);
    static const struct {
        const char* sigla;
        const char* codigo;
    } kEspecies[] = {{"DM", "02"}, {"RC", "17"}, {"NP", "12"}, {"NS", "16"}, {"ND", "19"}, {"DS", "04"}};
    for (const auto& e : kEspecies)
        if (t.EspecieDoc == QLatin1StringView(e.sigla)) {
            t.EspecieDoc = QString::fromLatin1(e.codigo);
            break;
        }

    const QDate vencimento = t.Vencimento();
    const bool moraComData = t.ValorMoraJuros > 0 && t.DataMoraJuros.isValid();
    const bool descontoComData = t.ValorDesconto > 0 && t.DataDesconto.isValid();
    const bool baixaDepois = t.DataBaixa.isValid() && t.DataBaixa > vencimento;
    const bool protestoDepois = t.DataProtesto().isValid() && t.DataProtesto() > vencimento;
    QString codigoBaixa = u"1"_s;
    if (movimento == u"31" && baixaDepois)
        codigoBaixa = u"3"_s;
    else if (protestoDepois && !baixaDepois)
        codigoBaixa = u"2"_s;
    const QString diasBaixa = baixaDepois ? CampoZ(vencimento.daysTo(t.DataBaixa), 3) : u"000"_s;
    QString codigoProtesto = u"3"_s, diasProtesto = u"00"_s;
    if (protestoDepois) {
        const qint64 dias = vencimento.daysTo(t.DataProtesto());
        codigoProtesto = dias > 5 ? u"1"_s : u"2"_s;
        diasProtesto = CampoZ(dias, 2);
    }
    const QString valorZero = QString(15, u'0');

    TRegistroCNAB p(DescricoesDados::Registro(u"amazonia", u"SegmentoPAmazonia"));
    p << q0 + 1 << movimento << c.Agencia() << ZeroSeVazioAmazonia(c.AgenciaDigito) << c.Conta()
      << ZeroSeVazioAmazonia(c.ContaDigito) << nossoNumero + digito << QString::number(carteira).left(1)
      << QString::number(c.TipoDocumento == tdoTipo2 ? 2 : 1) << EmissaoAmazonia(c.ResponEmissao)
      << t.NumeroDocumento << DataCNABCurta(vencimento) << CampoValorCurto(t.ValorDocumento(), 15)
      << c.Agencia() << ZeroSeVazioAmazonia(c.AgenciaDigito) << t.EspecieDoc
      << (t.Aceite == atSim ? u"A"_s : u"N"_s) << DataCNABCurta(t.DataDocumento)
      << (t.ValorMoraJuros > 0 ? u"1"_s : u"3"_s) << (moraComData ? DataCNAB(t.DataMoraJuros) : u"00000000"_s)
      << (t.ValorMoraJuros > 0 ? CampoValor(t.ValorMoraJuros, 15) : valorZero)
      << (t.ValorDesconto > 0 ? (t.DataDesconto.isValid() ? u"1"_s : u"3"_s) : u"0"_s)
      << (descontoComData ? DataCNAB(t.DataDesconto) : u"00000000"_s)
      << (t.ValorDesconto > 0 ? CampoValor(t.ValorDesconto, 15) : valorZero)
      << CampoValorCurto(t.ValorIOF, 15) << CampoValorCurto(t.ValorAbatimento, 15) << t.SeuNumero
      << codigoProtesto << diasProtesto << codigoBaixa << diasBaixa;

    // The CEP goes as digits: typed with its hyphen it would lose its last digit to the width.
    TRegistroCNAB q(DescricoesDados::Registro(u"amazonia", u"SegmentoQAmazonia"));
    q << q0 + 2 << movimento << (s.Pessoa == pJuridica ? u"2"_s : u"1"_s) << OnlyNumber(s.CNPJCPF)
      << TextoSemAcento(s.NomeSacado) << TextoSemAcento(s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento)
      << TextoSemAcento(s.Bairro) << OnlyNumber(s.CEP) << TextoSemAcento(s.Cidade) << TextoSemAcento(s.UF);

    const bool multa = t.PercentualMulta > 0;
    TRegistroCNAB r(DescricoesDados::Registro(u"amazonia", u"SegmentoRAmazonia"));
    r << q0 + 3 << movimento << (multa ? u"2"_s : u"0"_s)
      << (multa ? DataCNAB(t.DataMoraJuros) : u"00000000"_s)
      << (multa ? CampoValor(t.PercentualMulta, 15) : valorZero);

    return Linhas({p.Texto(), q.Texto(), r.Texto()});
}

QString TVizeBancoAmazonia::GerarRegistroTrailler240(QStringList& ARemessa) {
    const int titulos = int(ARemessa.size()) - 1; // the headers' entry, then one per title
    TRegistroCNAB lote(DescricoesDados::Registro(u"amazonia", u"TrailerLoteAmazonia"));
    lote << qint64(3 * titulos + 2);
    TRegistroCNAB arquivo(DescricoesDados::Registro(u"amazonia", u"TrailerArquivoAmazonia"));
    arquivo << qint64(3 * titulos + 4) << (fpTamanhoMaximoNossoNum == 20 ? u"000003"_s : CampoB(6));
    return Linhas({lote.Texto(), arquivo.Texto()});
}

} // namespace qelt::collection

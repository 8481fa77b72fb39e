// Banese CNAB 240: file and lot headers, segments P, Q and R of every title with the lot
// counters, and the trailers.
#include "collection/DescricoesDados.h"
#include "collection/TextosDados.h"
#include "collection/banks/banese/BancoBanese.h"

#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesBase.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

QString EspecieBanese240(const QString& especie) {
    const char* codigo =
        TextosDados::TextoDoCodigo(u"banese", u"kEspeciesBanese240", especie.trimmed().toUpper());
    return codigo ? QString::fromUtf8(codigo) : u"99"_s;
}

QString InscricaoBanese240(TVizePessoaCedente tipo) {
    // Neither a person nor a company: written as a person, the field keeps its width.
    return tipo == pJuridica ? u"2"_s : u"1"_s;
}

} // namespace

QList<const TDescricaoRegistro*> TVizeBancoBanese::Descricoes240() {
    return {&DescricoesDados::Registro(u"banese", u"HeaderArquivoBanese240"),
            &DescricoesDados::Registro(u"banese", u"HeaderLoteBanese240"),
            &DescricoesDados::Registro(u"banese", u"SegmentoPBanese"),
            &DescricoesDados::Registro(u"banese", u"SegmentoQBanese"),
            &DescricoesDados::Registro(u"banese", u"SegmentoRBanese"),
            &DescricoesDados::Registro(u"banese", u"TrailerLoteBanese240"),
            &DescricoesBase::TrailerArquivo240()};
}

QString TVizeBancoBanese::GerarRegistroHeader240(int NumeroRemessa) {
    const TVizeCedente& c = Cedente();
    const QDateTime agora = AgoraBoleto();
    const QString inscricao = InscricaoBanese240(c.TipoInscricao());
    const QString documento = OnlyNumber(c.CNPJCPF());
    const QString agencia = OnlyNumber(c.Agencia());
    TRegistroCNAB arquivo(DescricoesDados::Registro(u"banese", u"HeaderArquivoBanese240"));
    arquivo << inscricao << documento << c.Convenio << agencia << c.AgenciaDigito << c.Conta()
            << c.ContaDigito << c.Nome << DataCNABCurta(agora.date()) << agora.toString(u"HHmmss"_s)
            << NumeroRemessa << (VIZeBoleto().Homologacao ? u"REMESSA-TESTE"_s : u"REMESSA-PRODUCAO"_s);
    TRegistroCNAB lote(DescricoesDados::Registro(u"banese", u"HeaderLoteBanese240"));
    lote << inscricao << documento << c.Convenio << agencia << c.AgenciaDigito << c.Conta() << c.ContaDigito
         << c.Nome << NumeroRemessa << DataCNABCurta(agora.date());
    return Linhas({arquivo.Texto(), lote.Texto()});
}

QString TVizeBancoBanese::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const auto& avalista = s.SacadoAvalista;
    const QDate vencimento = t.Vencimento();
    fValorTotalDocs += t.ValorDocumento();
    ++fRegLote;
    const QString comando = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo);
    const QString agencia = OnlyNumber(c.Agencia());

    const bool juros = t.ValorMoraJuros > 0;
    const QString codigoJuros = (juros && t.CodigoMora().isEmpty())
                                    ? u"1"_s
                                    : (t.CodigoMora().isEmpty() ? u"3"_s : t.CodigoMora().left(1));
    const bool desconto = t.ValorDesconto > 0;
    const bool protesto = t.DataProtesto().isValid() && t.DiasDeProtesto() >= 1;
    const bool baixa = t.DataBaixa.isValid() && t.DataBaixa > vencimento;
    const bool protestoAposVencimento = t.DataProtesto().isValid() && t.DataProtesto() > vencimento;

    TRegistroCNAB p(DescricoesDados::Registro(u"banese", u"SegmentoPBanese"));
    p << fRegLote << comando << agencia << c.AgenciaDigito << c.Conta() << c.ContaDigito
      << OnlyNumber(t.NossoNumero()).mid(2, 17) << t.NumeroDocumento << DataCNABCurta(vencimento)
      << CampoValorCurto(t.ValorDocumento(), 15) << EspecieBanese240(t.EspecieDoc)
      << (t.Aceite == atSim ? u"A"_s : u"N"_s) << DataCNABCurta(t.DataDocumento) << codigoJuros
      << (juros && t.DataMoraJuros.isValid() ? DataCNAB(t.DataMoraJuros) : u"00000000"_s)
      << (juros ? CampoValor(t.ValorMoraJuros, 15) : QString()) << (desconto ? u"1"_s : u"0"_s)
      << (desconto ? DataCNAB(t.DataDesconto) : u"00000000"_s)
      << (desconto ? CampoValor(t.ValorDesconto, 15) : QString()) << CampoValorCurto(t.ValorIOF, 15)
      << CampoValorCurto(t.ValorAbatimento, 15) << (t.SeuNumero.isEmpty() ? t.NumeroDocumento : t.SeuNumero)
      << (protesto ? u"1"_s : u"3"_s) << (protesto ? qint64(t.DiasDeProtesto()) : qint64(0))
      << (protestoAposVencimento && !baixa ? u"2"_s : u"1"_s)
      << (baixa ? vencimento.daysTo(t.DataBaixa) : qint64(60));

    TRegistroCNAB q(DescricoesDados::Registro(u"banese", u"SegmentoQBanese"));
    q << fRegLote << comando << (s.Pessoa == pJuridica ? u"2"_s : u"1"_s) << OnlyNumber(s.CNPJCPF)
      << s.NomeSacado << s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento << s.Bairro
      << OnlyNumber(s.CEP) << s.Cidade << s.UF
      << (avalista.NomeAvalista.isEmpty() ? u"0"_s
          : avalista.Pessoa == pJuridica  ? u"2"_s
                                          : u"1"_s)
      << OnlyNumber(avalista.CNPJCPF) << avalista.NomeAvalista;

    const bool multa = t.PercentualMulta > 0;
    TRegistroCNAB r(DescricoesDados::Registro(u"banese", u"SegmentoRBanese"));
    r << fRegLote << comando << (multa ? (t.MultaValorFixo ? u"1"_s : u"2"_s) : u"0"_s)
      << (multa ? DataCNAB(t.DataMulta.isValid() ? t.DataMulta : vencimento.addDays(1)) : u"00000000"_s)
      << (multa ? CampoValor(t.PercentualMulta, 15) : QString());
    fQtRegLote += 3;
    return Linhas({p.Texto(), q.Texto(), r.Texto()});
}

QString TVizeBancoBanese::GerarRegistroTrailler240(QStringList& ARemessa) {
    TRegistroCNAB lote(DescricoesDados::Registro(u"banese", u"TrailerLoteBanese240"));
    lote << qint64(fQtRegLote + 2) << qint64(ARemessa.size() - 1) << CampoValorCurto(fValorTotalDocs, 17);
    TRegistroCNAB arquivo(DescricoesBase::TrailerArquivo240());
    arquivo << fpNumero << qint64(fQtRegLote + 4);
    fQtRegLote = 0;
    fValorTotalDocs = 0;
    fRegLote = 0;
    return Linhas({lote.Texto(), arquivo.Texto()});
}

} // namespace qelt::collection

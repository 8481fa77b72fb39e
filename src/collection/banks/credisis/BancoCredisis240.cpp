// CrediSIS CNAB 240: file and lot headers, segments P, Q and R, trailers, and the return
// on the engine's reader.
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/credisis/BancoCredisis.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// The amount in cents in 13 digits and two zeros, or 15 zeros without an amount.
QString ValorComZeros(double valor) {
    return valor > 0 ? CampoValor(valor, 13) + u"00"_s : QString(15, u'0');
}

TLeitura240 LeituraCredisis240() {
    TLeitura240 l;
    l.carteira = {58, 1};
    l.caracTitulo = {};
    l.motivoZeroConta = true;
    l.segmentosU = u"U"_s;
    return l;
}

} // namespace

QString TVizeBancoCredisis::GerarRegistroHeader240(int NumeroRemessa) {
    const TVizeCedente& c = Cedente();
    const QDateTime agora = AgoraBoleto();
    const QString hoje = FormatarData(agora.date(), u"ddmmyyyy"_s);
    const QString inscricao = c.TipoInscricao() == pFisica ? u"1"_s : u"2"_s;
    TRegistroCNAB arquivo(DescricoesDados::Registro(u"credisis", u"HeaderArquivoCredisis"));
    arquivo << inscricao << OnlyNumber(c.CNPJCPF()) << c.Convenio << c.Agencia() << OnlyNumber(c.Conta())
            << c.ContaDigito << TextoSemAcento(c.Nome).toUpper() << hoje + agora.time().toString(u"HHmmss"_s)
            << NumeroRemessa;
    TRegistroCNAB lote(DescricoesDados::Registro(u"credisis", u"HeaderLoteCredisis"));
    lote << inscricao << OnlyNumber(c.CNPJCPF()) << c.Convenio << c.Agencia() << OnlyNumber(c.Conta())
         << c.ContaDigito << c.Nome << NumeroRemessa << hoje;
    return Linhas({arquivo.Texto(), lote.Texto()});
}

QString TVizeBancoCredisis::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const int k = VIZeBoleto().ListadeBoletos().IndexOf(ATitulo);
    const QString movimento = CodigoMovimento(t.OcorrenciaOriginal.Tipo);
    t.EspecieDoc = CodigoEspecie(u"Especies240", t.EspecieDoc);
    const QString nossoNumero = MontarCampoNossoNumero(ATitulo);

    // A slip pre-issued by the bank is the beneficiary's to deliver.
    const TVizeResponEmissao quem = c.ResponEmissao;
    const QString emissao = quem == tbBancoEmite        ? u"11"_s
                            : quem == tbBancoReemite    ? u"41"_s
                            : quem == tbBancoNaoReemite ? u"52"_s
                                                        : u"22"_s;
    const bool juros = t.ValorMoraJuros > 0;
    const QString dataJuros =
        juros && t.DataMoraJuros.isValid() ? FormatarData(t.DataMoraJuros, u"ddmmyyyy"_s) : u"00000000"_s;
    QString codigoDesconto = u"0"_s, dataDesconto = u"00000000"_s;
    if (t.ValorDesconto > 0) {
        codigoDesconto = t.DataDesconto.isValid() ? u"1"_s : u"3"_s;
        if (t.DataDesconto.isValid()) dataDesconto = FormatarData(t.DataDesconto, u"ddmmyyyy"_s);
    }
    QString protesto;
    const bool uteisNeg = t.TipoDiasNegativacao() == diUteis;
    switch (t.CodigoNegativacao) {
    case cnProtestarCorrido:
        protesto = u"1"_s;
        break;
    case cnProtestarUteis:
        protesto = u"2"_s;
        break;
    case cnNaoProtestar:
        protesto = u"3"_s;
        break;
    case cnNegativar:
        protesto = uteisNeg ? u"5"_s : u"4"_s;
        break;
    case cnNaoNegativar:
        protesto = u"6"_s;
        break;
    default:
        if (t.DataNegativacao().isValid())
            protesto = uteisNeg ? u"5"_s : u"4"_s;
        else if (t.DataProtesto().isValid())
            protesto = t.TipoDiasProtesto() == diUteis ? u"2"_s : u"1"_s;
        else
            protesto = u"3"_s;
    }
    const QDate vencimento = t.Vencimento();
    const QString diasProtesto = t.DataProtesto().isValid() && t.DataProtesto() > vencimento
                                     ? CampoZ(vencimento.daysTo(t.DataProtesto()), 2)
                                     : u"00"_s;

    TRegistroCNAB p(DescricoesDados::Registro(u"credisis", u"SegmentoPCredisis"));
    p << qint64(3 * k + 1) << movimento << c.Agencia() << c.Conta() << c.ContaDigito << nossoNumero << emissao
      << t.NumeroDocumento << FormatarData(vencimento, u"ddmmyyyy"_s)
      << CampoValorCurto(t.ValorDocumento(), 15) << c.Agencia() << t.EspecieDoc
      << (t.Aceite == atSim ? u"A"_s : u"N"_s) << FormatarData(t.DataDocumento, u"ddmmyyyy"_s)
      << (juros ? u"1"_s : u"3"_s) << dataJuros << ValorComZeros(t.ValorMoraJuros) << codigoDesconto
      << dataDesconto << ValorComZeros(t.ValorDesconto) << t.SeuNumero << protesto << diasProtesto;

    const QString cep = OnlyNumber(s.CEP);
    TRegistroCNAB q(DescricoesDados::Registro(u"credisis", u"SegmentoQCredisis"));
    q << qint64(3 * k + 2) << movimento << (s.Pessoa == pJuridica ? u"2"_s : u"1"_s) << OnlyNumber(s.CNPJCPF)
      << s.NomeSacado << s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento << s.Bairro << cep.left(5)
      << cep.mid(5, 3) << s.Cidade << s.UF << nossoNumero;

    const QString codigoDesconto2 = TipoDescontoToString(t.TipoDesconto2);
    const bool multa = t.PercentualMulta > 0;
    TRegistroCNAB r(DescricoesDados::Registro(u"credisis", u"SegmentoRCredisis"));
    r << qint64(3 * k + 3) << movimento << codigoDesconto2
      << (codigoDesconto2 == u"0" ? u"00000000"_s : FormatarData(t.DataDesconto2, u"ddmmyyyy"_s))
      << (t.ValorDesconto2 > 0 ? CampoValor(t.ValorDesconto2, 15) : QString()) << (multa ? u"2"_s : u"1"_s)
      << (multa ? FormatarData(t.DataMulta, u"ddmmyyyy"_s) : QString()) << ValorComZeros(t.PercentualMulta)
      << t.Instrucao1 << t.Instrucao2;
    return Linhas({p.Texto(), q.Texto(), r.Texto()});
}

QString TVizeBancoCredisis::GerarRegistroTrailler240(QStringList& ARemessa) {
    const qint64 n = ARemessa.size();
    TRegistroCNAB lote(DescricoesDados::Registro(u"credisis", u"TrailerLoteCredisis"));
    lote << 3 * n - 1;
    TRegistroCNAB arquivo(DescricoesDados::Registro(u"credisis", u"TrailerArquivoCredisis"));
    arquivo << 3 * (n - 1) + 4;
    return Linhas({lote.Texto(), arquivo.Texto()});
}

void TVizeBancoCredisis::LerRetorno240(QStringList& ARetorno) {
    fpLeitura240 = LeituraCredisis240(); // the motive hook reads the layout's own positions
    LerRetorno240Com(ARetorno, fpLeitura240);
}

void TVizeBancoCredisis::LerCabecalhoRetorno240(const QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    const QString documento = OnlyNumber(Copy(header, 19, 14));
    QString convenio = Copy(header, 33, 9);
    while (convenio.startsWith(u'0'))
        convenio.remove(0, 1);
    if (!boleto.LeCedenteRetorno && documento != OnlyNumber(c.CNPJCPF()))
        throw qelt::Exception(u"CNPJ\\CPF do arquivo inválido"_s);
    const TVizePessoaCedente tipo = Copy(header, 18, 1) == u"1" ? pFisica : pJuridica;
    if (boleto.LeCedenteRetorno) {
        c.SetTipoInscricao(tipo); // first, so that the document is checked as what it is
        c.Nome = Copy(header, 73, 30).trimmed();
        c.SetCNPJCPF(documento);
        c.Convenio = convenio.trimmed();
        c.SetAgencia(Copy(header, 53, 5).trimmed());
        c.AgenciaDigito = Copy(header, 58, 1).trimmed();
        c.SetConta(Copy(header, 59, 12).trimmed());
        c.ContaDigito = Copy(header, 71, 1).trimmed();
    }
    c.SetTipoInscricao(tipo);
}

QStringView TVizeBancoCredisis::NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo*) {
    return CopyView(ALinha, 52, 6);
}

void TVizeBancoCredisis::DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    TVizeBancoClass::DefineRejeicaoComplementoRetorno(ALinha, ATitulo);
    if (ATitulo->NumeroDocumento.trimmed().isEmpty()) ATitulo->NumeroDocumento = ATitulo->NossoNumero();
}

} // namespace qelt::collection

// Banco Safra CNAB 240: headers, segments P, Q and R, trailers with the counts and sums of
// each characteristic, and the return's header.
#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/safra/BancoSafra.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

QString Data8Safra(const QDate& data) {
    return DataCNAB(data, u"ddmmyyyy"_s);
}

QString MovimentoSafra240(TVizeTipoOcorrencia tipo) {
    return TextosDados::CodigoDoTipo(u"safra", u"MovimentoSafra240", tipo, u"01");
}

// The species code, or the code itself when already one; anything else is refused.
QString EspecieSafra240(const QString& especie) {
    const std::vector<std::vector<const char*>>& especies = TextosDados::Linhas(u"safra", u"Especies240");
    const QString e = especie.trimmed();
    for (const std::vector<const char*>& l : especies)
        if (e == QLatin1StringView(l[0])) return QString::fromLatin1(l[1]);
    for (const std::vector<const char*>& l : especies)
        if (especie == QLatin1StringView(l[1])) return especie;
    throw qelt::Exception(u"Espécie de documento informada incorretamente!"_s);
}

// pNenhum: no document.
QString InscricaoSafra240(TVizePessoa pessoa) {
    return pessoa == pFisica ? u"1"_s : pessoa == pJuridica ? u"2"_s : pessoa == pOutras ? u"9"_s : u"0"_s;
}

} // namespace

QString TVizeBancoSafra::GerarRegistroHeader240(int NumeroRemessa) {
    FSequencia = 0;
    FQuantidadeCobranca = {};
    FValorCobranca = {};
    FNumeroRemessa = NumeroRemessa;

    const TVizeCedente& c = Cedente();
    const QDateTime agora = AgoraBoleto();
    const QString hoje = Data8Safra(agora.date());
    const QString tipoInscricao = c.TipoInscricao() == pFisica ? u"1"_s : u"2"_s;
    const QString documento = OnlyNumber(c.CNPJCPF()).trimmed();
    const QDate credito = VIZeBoleto().DataCreditoLanc;

    TRegistroCNAB arquivo(DescricoesDados::Registro(u"safra", u"HeaderArquivo240"));
    arquivo << fpNumero << tipoInscricao << documento << c.CodigoCedente << c.Agencia() << c.AgenciaDigito
            << c.Conta() << c.ContaDigito << c.Nome << hoje << agora.time().toString(u"HHmmss"_s)
            << NumeroRemessa << fpLayoutVersaoArquivo;
    TRegistroCNAB lote(DescricoesDados::Registro(u"safra", u"HeaderLote240"));
    lote << fpNumero << fpLayoutVersaoLote << tipoInscricao << documento << c.CodigoCedente << c.Agencia()
         << c.AgenciaDigito << c.Conta() << c.ContaDigito << c.Nome << NumeroRemessa << hoje
         << (credito.isValid() ? Data8Safra(credito) : u"00000000"_s);
    return MaiusculasAZ(Linhas({arquivo.Texto(), lote.Texto()}));
}

QString TVizeBancoSafra::MontarMensagensSegmentoR(const TVizeTitulo& ATitulo) {
    const QStringList& m = ATitulo.Mensagem;
    if (m.isEmpty()) return CampoB(80);
    return CampoA(m[0], 40) + (m.size() > 1 ? CampoA(m[1], 40) : CampoB(40));
}

QString TVizeBancoSafra::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const TVizeSacadoAvalista& avalista = s.SacadoAvalista;

    const QString movimento = MovimentoSafra240(t.OcorrenciaOriginal.Tipo);
    const QString tipoPagador = InscricaoSafra240(s.Pessoa);
    const QString tipoAvalista =
        avalista.CNPJCPF.trimmed().isEmpty() ? u"0"_s : InscricaoSafra240(avalista.Pessoa);
    const QString endereco = s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento;
    const QString especie = EspecieSafra240(t.EspecieDoc); // refuses before anything changes

    // Simple, linked, pledged and discounted collection are counted apart; the others go as
    // simple and are not counted.
    static const TVizeCaracTitulo kCaracteristicas[] = {tcSimples, tcVinculada, tcCaucionada, tcDescontada};
    static const char16_t kCodigos[] = u"1534";
    QString caracteristica = u"1"_s;
    for (std::size_t i = 0; i < std::size(kCaracteristicas); ++i)
        if (c.CaracTitulo == kCaracteristicas[i]) {
            caracteristica = QChar(kCodigos[i]);
            ++FQuantidadeCobranca[i];
            FValorCobranca[i] += t.ValorDocumento();
        }

    const bool comJuros = t.ValorMoraJuros > 0;
    const QString codigoJuros = !comJuros                  ? u"3"_s
                                : t.CodigoMora().isEmpty() ? u"1"_s
                                                           : t.CodigoMora().left(1);
    const QString juros =
        codigoJuros == u"2" ? FormatarValorMoraJuros(15, ATitulo) : CampoValor(t.ValorMoraJuros, 15);

    QString prazoProtesto = u"00"_s;
    if (!t.DataProtesto().isValid() || t.DiasDeProtesto() < 1) {
        t.Instrucao1 = u"3"_s;
    } else {
        static const QStringList kCodigosProtesto = {u"1"_s, u"2"_s, u"4"_s, u"5"_s, u"8"_s, u"9"_s};
        if (!kCodigosProtesto.contains(t.Instrucao1))
            t.Instrucao1 = t.TipoDiasProtesto() == diCorridos ? u"1"_s
                           : t.TipoDiasProtesto() == diUteis  ? u"2"_s
                                                              : u"0"_s;
        prazoProtesto = CampoZ(t.DiasDeProtesto(), 2);
    }
    const QString prazoBaixa =
        t.DataBaixa.isValid() ? CampoZ(qAbs(t.DataBaixa.daysTo(t.Vencimento())), 3) : u"000"_s;
    const bool versao60 = fpLayoutVersaoLote == 60;

    TRegistroCNAB p(DescricoesDados::Registro(u"safra", u"SegmentoP"));
    p << fpNumero << ++FSequencia << movimento << c.Agencia() << c.AgenciaDigito << c.Conta() << c.ContaDigito
      << t.NossoNumero() << t.Carteira() << (c.TipoCarteira == tctRegistrada ? u"1"_s : u"2"_s)
      << (c.TipoDocumento == tdoTipo2 ? u"2"_s : u"1"_s)
      << (versao60 ? (c.ResponEmissao == tbBancoEmite ? u"1"_s : u"2"_s) : caracteristica)
      << (versao60 && c.IdentDistribuicao == tbBancoDistribui ? u"1"_s : u"2"_s)
      << (t.NumeroDocumento.isEmpty() ? t.NossoNumero() : t.NumeroDocumento) << Data8Safra(t.Vencimento())
      << CampoValorCurto(t.ValorDocumento(), 15) << c.Agencia() << especie << CodigoAceiteAN(ATitulo)
      << Data8Safra(t.DataDocumento) << codigoJuros << DataMoraJurosFormatada(ATitulo, u"ddmmyyyy"_s) << juros
      << TipoDescontoToString(t.TipoDesconto) << DefineDataDesconto(ATitulo, u"ddmmyyyy"_s)
      << CampoValorCurto(t.ValorDesconto, 15) << CampoValorCurto(t.ValorIOF, 15)
      << CampoValorCurto(t.ValorAbatimento, 15) << t.SeuNumero << t.Instrucao1 << prazoProtesto
      << t.Instrucao2.trimmed() << prazoBaixa;
    QString texto = p.Texto();
    if (movimento != u"01") return texto;

    const QString cep = OnlyNumber(s.CEP);
    TRegistroCNAB q(DescricoesDados::Registro(u"safra", u"SegmentoQ"));
    q << fpNumero << ++FSequencia << tipoPagador << OnlyNumber(s.CNPJCPF).trimmed() << s.NomeSacado.trimmed()
      << endereco << s.Bairro.trimmed() << cep.left(5) << cep.mid(5, 3) << s.Cidade.trimmed() << s.UF
      << tipoAvalista << OnlyNumber(avalista.CNPJCPF) << avalista.NomeAvalista << fpNumero << t.NossoNumero();

    const bool comMulta = t.PercentualMulta > 0;
    TRegistroCNAB r(DescricoesDados::Registro(u"safra", u"SegmentoR"));
    r << fpNumero << ++FSequencia << (comMulta ? (t.MultaValorFixo ? u"1"_s : u"2"_s) : u"0"_s)
      << (comMulta ? Data8Safra(t.DataMulta) : u"00000000"_s)
      << (comMulta ? CampoValor(t.PercentualMulta, 15) : QString()) << MontarMensagensSegmentoR(t);
    return texto + u"\r\n"_s + Linhas({q.Texto(), r.Texto()});
}

QString TVizeBancoSafra::GerarRegistroTrailler240(QStringList&) {
    TRegistroCNAB lote(DescricoesDados::Registro(u"safra", u"TrailerLote240"));
    lote << fpNumero << FSequencia + 2;
    for (std::size_t i = 0; i < FQuantidadeCobranca.size(); ++i)
        lote << FQuantidadeCobranca[i] << CampoValorCurto(FValorCobranca[i], 17);
    TRegistroCNAB arquivo(DescricoesDados::Registro(u"safra", u"TrailerArquivo240"));
    arquivo << fpNumero << FSequencia + 4;
    return Linhas({lote.Texto(), arquivo.Texto()});
}

void TVizeBancoSafra::LerCabecalhoRetorno240(const QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& cedente = Cedente();
    const QString& header = ARetorno[0];
    const QString nome = Copy(header, 73, 30).trimmed();
    const QString documento = OnlyNumber(Copy(header, 19, 14));
    QString convenio = Copy(header, 33, 9).trimmed();
    while (convenio.startsWith(u'0'))
        convenio.remove(0, 1);

    ValidarDadosRetorno(QString(), QString(), documento);
    if (!boleto.LeCedenteRetorno) return;
    cedente.SetTipoInscricao(Copy(header, 18, 1) == u"1" ? pFisica : pJuridica);
    cedente.Nome = nome;
    cedente.SetCNPJCPF(documento);
    cedente.Convenio = convenio;
    cedente.SetAgencia(Copy(header, 53, 5).trimmed());
    cedente.AgenciaDigito = Copy(header, 58, 1).trimmed();
    cedente.SetConta(Copy(header, 59, 12).trimmed());
    cedente.ContaDigito = Copy(header, 71, 1).trimmed();
}

QStringView TVizeBancoSafra::NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo*) {
    return CopyView(ALinha, 38, fpTamanhoMaximoNossoNum);
}

} // namespace qelt::collection

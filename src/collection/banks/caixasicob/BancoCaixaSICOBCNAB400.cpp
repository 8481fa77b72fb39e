// Caixa Econômica Federal SICOB CNAB 400: header, detail and the return reader on the
// engine's CNAB 400 loop.
#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/caixasicob/BancoCaixaSICOB.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

QString ComandoSICOB400(TVizeTipoOcorrencia tipo) {
    return TextosDados::CodigoDoTipo(u"caixasicob", u"kComandosSICOB400", tipo, u"01");
}

QString EspecieSICOB400(const QString& especie) {
    const char* codigo = TextosDados::TextoDoCodigo(u"caixasicob", u"kEspeciesSICOB400", especie);
    return codigo ? QString::fromUtf8(codigo) : u"00"_s;
}

} // namespace

void TVizeCaixaEconomicaSICOB::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
    const TVizeBoleto& boleto = VIZeBoleto();
    TVizeTitulo* primeiro = boleto.ListadeBoletos().Count() > 0 ? boleto.ListadeBoletos()[0] : nullptr;
    TRegistroCNAB registro(DescricoesDados::Registro(u"caixasicob", u"Header400"));
    registro << OnlyNumber(MontarCampoCodigoCedente(primeiro)) << Cedente().Nome << fpNumero
             << DataCNABCurta(AgoraBoleto().date(), u"ddmmyy"_s) << NumeroRemessa;
    ARemessa.append(registro.TextoMaiusculo());
}

void TVizeCaixaEconomicaSICOB::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const QDate vencimento = t.Vencimento();
    const bool protesto = t.DataProtesto().isValid() && t.DataProtesto() > vencimento;
    if (!protesto) t.Instrucao1 = u"07"_s;

    const int carteira = CarteiraToCodigo(t.Carteira());
    QString nossoNumero = u"0000000000"_s, digito = u" "_s;
    if (!(carteira == 11 || (carteira == 12 && c.ResponEmissao != tbCliEmite))) {
        nossoNumero = FormatarNossoNumero(ATitulo);
        digito = CalcularDigitoVerificador(ATitulo);
    }
    QString dataDesconto = u"000000"_s;
    if (t.ValorDesconto > 0)
        dataDesconto = t.DataDesconto.isValid() && t.DataDesconto > QDate(2000, 1, 1)
                           ? DataCNAB(t.DataDesconto, u"ddmmyy"_s)
                           : u"777777"_s;
    const QString dataJuros = (t.ValorMoraJuros > 0 && t.DataMoraJuros.isValid())
                                  ? DataCNAB(t.DataMoraJuros, u"ddmmyy"_s)
                                  : u"000000"_s;
    const TVizeSacado& s = t.Sacado;
    const QString mensagem = t.Mensagem.join(QString()).isEmpty() ? QString() : t.Mensagem.value(0);

    TRegistroCNAB detalhe(DescricoesDados::Registro(u"caixasicob", u"Detalhe400"));
    detalhe << (c.Convenio.trimmed().size() <= 6 ? u"1"_s : u"7"_s)
            << (c.TipoInscricao() == pFisica ? u"01"_s : u"02"_s) << OnlyNumber(c.CNPJCPF())
            << OnlyNumber(MontarCampoCodigoCedente(ATitulo)) << t.SeuNumero << nossoNumero << digito
            << mensagem << carteira << ComandoSICOB400(t.OcorrenciaOriginal.Tipo) << t.NumeroDocumento
            << DataCNABCurta(vencimento, u"ddmmyy"_s) << CampoValorCurto(t.ValorDocumento(), 13)
            << EspecieSICOB400(t.EspecieDoc) << (t.Aceite == atSim ? u"A"_s : u"N"_s)
            << DataCNABCurta(t.DataDocumento, u"ddmmyy"_s) << t.Instrucao1.trimmed() << t.Instrucao2.trimmed()
            << CampoValorCurto(t.ValorMoraJuros, 13) << dataDesconto << CampoValorCurto(t.ValorDesconto, 13)
            << CampoValorCurto(t.ValorIOF, 13) << CampoValorCurto(t.ValorAbatimento, 13)
            << (s.Pessoa == pFisica ? u"01"_s : u"02"_s) << OnlyNumber(s.CNPJCPF) << s.NomeSacado
            << s.Logradouro.trimmed() + u", "_s + s.Numero.trimmed() + u' ' + s.Complemento.trimmed()
            << s.Bairro << OnlyNumber(s.CEP) << s.Cidade.trimmed() << s.UF << dataJuros
            << CampoValorCurto(t.PercentualMulta * t.ValorDocumento() / 100.0, 10) << s.NomeSacado
            << (protesto ? CampoZ(vencimento.daysTo(t.DataProtesto()), 2) : u"00"_s)
            << qint64(aRemessa.size() + 1);
    aRemessa.append(detalhe.TextoMaiusculo());
}

// ---------------------------------------------------------------------------------------
// Return

void TVizeCaixaEconomicaSICOB::LerRetorno400(QStringList& ARetorno) {
    TLeitura400 l;
    l.tiposDetalhe = u"17"_s;
    l.seuNumero = {39, 25};
    l.valorPago = {};
    l.valorDespesaCobranca = {182, 7};
    l.carteira = {107, 2};
    l.liquidacaoBanco = {};
    l.liquidacaoAgencia = {};
    l.dataCredito = {};
    LerRetorno400Com(ARetorno, l);
    fpTamanhoMaximoNossoNum = 10;
}

void TVizeCaixaEconomicaSICOB::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& cedente = Cedente();
    const QString& header = ARetorno[0];
    const QString nome = Copy(header, 47, 30).trimmed();
    const QString agencia = Copy(header, 27, 4).trimmed();
    const QString conta = Copy(header, 32, 8).trimmed();
    boleto.NumeroArquivo = StrToIntDef(CopyView(header, 101, 7), 0);
    boleto.DataArquivo = DataDDMMYY(Copy(header, 95, 6));
    ValidarDadosRetorno(agencia, conta, QString(), false);
    // SICOB files always bring the beneficiary they were made for.
    cedente.Nome = nome;
    cedente.SetAgencia(agencia);
    cedente.AgenciaDigito = Copy(header, 31, 1);
    cedente.SetConta(conta);
    cedente.ContaDigito = Copy(header, 40, 1);
    cedente.CodigoCedente = Copy(header, 150, 7);
}

QStringView TVizeCaixaEconomicaSICOB::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                                            const TLeitura400&) {
    // The carteira comes back as its number: the letters are put back.
    static const struct {
        int codigo;
        const char16_t* sigla;
    } kCarteirasSICOB[] = {{11, u"CS"}, {12, u"CR"}, {14, u"SR"}, {41, u"DE"}};
    const int codigo = StrToIntDef(CopyView(ALinha, 107, 2), 0);
    for (const auto& c : kCarteirasSICOB)
        if (c.codigo == codigo) ATitulo->SetCarteira(QString::fromUtf16(c.sigla));
    fpTamanhoMaximoNossoNum =
        CalcularTamMaximoNossoNumero(ATitulo->Carteira(), QString(), Cedente().Convenio);
    // 63-72 the number, 73 its check digit (as the remittance writes them).
    return CopyView(ALinha, 63, 10);
}

void TVizeCaixaEconomicaSICOB::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                                    const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    const int ocorrencia = StrToIntDef(CopyView(ALinha, 109, 2), 0);
    if (ocorrencia >= 2 && ocorrencia <= 10) {
        const QString motivo = Copy(ALinha, 87, 2);
        t.MotivoRejeicaoComando.append(motivo);
        t.DescricaoMotivoRejeicaoComando.append(
            CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, InteiroEstrito(motivo)));
    }
    if (StrToInt64Def(CopyView(ALinha, 176, 6), 0) != 0) t.DataCredito = DataDDMMYY(Copy(ALinha, 294, 6));
}

int TVizeCaixaEconomicaSICOB::NumeroBancoRetorno() const {
    return fNumeroArquivoLido >= 0 ? fNumeroArquivoLido : fpNumero;
}

} // namespace qelt::collection

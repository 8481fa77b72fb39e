// Uniprime files: the CNAB 400 remittance (header, detail with its message record,
// trailer) and the CNAB 400 and 240 returns on the engine's readers.
#include "collection/DescricoesDados.h"
#include "collection/TextosDados.h"
#include "collection/banks/uniprime/BancoUniprime.h"

#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

QString ComandoUniprime(TVizeTipoOcorrencia tipo) {
    return TextosDados::CodigoDoTipo(u"uniprime", u"ComandoUniprime", tipo, u"01");
}

QString EspecieUniprime(const QString& especie) {
    const char* codigo = TextosDados::TextoDoCodigo(u"uniprime", u"Especies", especie.trimmed());
    return codigo ? QString::fromUtf8(codigo) : especie;
}

TLeitura400 LeituraUniprime400() {
    TLeitura400 l;
    l.valorPago = {};
    l.liquidacaoBanco = {};
    l.liquidacaoAgencia = {};
    return l;
}

} // namespace

TLeitura240 TVizeBancoUniprime::LeituraUniprime240() {
    TLeitura240 l;
    l.carteira = {58, 1};
    l.caracTitulo = {};
    l.motivoZeroConta = true;
    return l;
}

namespace {

void AdicionarMotivoUniprime(TVizeTitulo& titulo, const QString& codigo, const QString& descricao) {
    titulo.MotivoRejeicaoComando.append(codigo);
    titulo.DescricaoMotivoRejeicaoComando.append(descricao);
}

// A two-character code where blanks read "00"; anything else must be a number.
int CodigoEstritoUniprime(QString& codigo) {
    if (codigo.trimmed().isEmpty()) codigo = u"00"_s;
    return InteiroEstrito(codigo);
}

} // namespace

QList<const TDescricaoRegistro*> TVizeBancoUniprime::DescricoesRegistros() const {
    return {&DescricoesDados::Registro(u"uniprime", u"HeaderUniprime400"),
            &DescricoesDados::Registro(u"uniprime", u"DetalheUniprime400"),
            &DescricoesDados::Registro(u"uniprime", u"MensagemUniprime400"),
            &DescricoesDados::Registro(u"uniprime", u"TrailerUniprime400")};
}

void TVizeBancoUniprime::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
    const TVizeCedente& c = Cedente();
    TRegistroCNAB registro(DescricoesDados::Registro(u"uniprime", u"HeaderUniprime400"));
    registro << c.CodigoCedente << c.Nome << DataCNABCurta(AgoraBoleto().date(), u"ddmmyy"_s)
             << NumeroRemessa;
    ARemessa.append(registro.TextoMaiusculo());
}

void TVizeBancoUniprime::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;

    QString nossoNumero = PadLeft(OnlyNumber(t.NossoNumero()), 11, u'0');
    QString digito;
    if (c.ResponEmissao == tbBancoEmite && nossoNumero == QString(11, u'0')) {
        digito = u"0"_s;
    } else {
        nossoNumero = t.NossoNumero();
        digito = nossoNumero.isEmpty() ? u"0"_s : CalcularDigitoVerificador(ATitulo);
    }
    const QString comando = ComandoUniprime(t.OcorrenciaOriginal.Tipo);
    QString instrucoes;
    if (t.DataProtesto().isValid() && t.Vencimento().isValid() && t.DataProtesto() > t.Vencimento())
        instrucoes = u"06"_s + CampoZ(t.Vencimento().daysTo(t.DataProtesto()), 2);
    else if (comando == u"31")
        instrucoes = u"9999"_s;
    else
        instrucoes = PadLeft(t.Instrucao1.trimmed(), 2, u'0') + PadLeft(t.Instrucao2.trimmed(), 2, u'0');
    const QString tipoSacado = s.Pessoa == pFisica ? u"01"_s : s.Pessoa == pJuridica ? u"02"_s : u"99"_s;
    const qint64 carteira = StrToInt64Def(t.Carteira().trimmed(), 0);
    const qint64 agencia = StrToInt64Def(OnlyNumber(c.Agencia()), 0);
    const qint64 conta = StrToInt64Def(OnlyNumber(c.Conta()), 0);
    const QString dataDesconto = (t.DataDesconto.isValid() && t.DataDesconto >= QDate(2000, 1, 1))
                                     ? DataCNAB(t.DataDesconto, u"ddmmyy"_s)
                                     : u"000000"_s;

    TRegistroCNAB detalhe(DescricoesDados::Registro(u"uniprime", u"DetalheUniprime400"));
    detalhe << carteira << agencia << conta << c.ContaDigito << t.SeuNumero
            << (t.PercentualMulta > 0 ? u"2"_s : u"0"_s) << CampoValorCurto(t.PercentualMulta, 4)
            << nossoNumero << digito << CampoValorCurto(t.ValorDescontoAntDia, 10)
            << (t.CarteiraEnvio == tceCedente ? u"2"_s : u"1"_s) << comando << t.NumeroDocumento
            << DataCNABCurta(t.Vencimento(), u"ddmmyy"_s) << CampoValorCurto(t.ValorDocumento(), 13)
            << EspecieUniprime(t.EspecieDoc) << DataCNABCurta(t.DataDocumento, u"ddmmyy"_s) << instrucoes
            << CampoValorCurto(t.ValorMoraJuros, 13) << dataDesconto << CampoValorCurto(t.ValorDesconto, 13)
            << CampoValorCurto(t.ValorIOF, 13) << CampoValorCurto(t.ValorAbatimento, 13) << tipoSacado
            << OnlyNumber(s.CNPJCPF) << s.NomeSacado
            << s.Logradouro + u' ' + s.Numero + u' ' + s.Bairro + u' ' + s.Cidade + u' ' + s.UF
            << OnlyNumber(s.CEP) << t.Mensagem.value(0) << qint64(aRemessa.size() + 1);
    QString texto = detalhe.Texto();

    // The message record: lines 2 to 5 of the message, only when there are two or more.
    if (t.Mensagem.size() >= 2) {
        TRegistroCNAB mensagem(DescricoesDados::Registro(u"uniprime", u"MensagemUniprime400"));
        for (int i = 1; i <= 4; ++i)
            mensagem << t.Mensagem.value(i);
        mensagem << carteira << agencia << conta << c.ContaDigito << nossoNumero << digito
                 << qint64(aRemessa.size() + 2);
        texto += u"\r\n"_s + mensagem.Texto();
    }
    for (const QString& linha : texto.toUpper().split(u"\r\n"_s))
        aRemessa.append(linha);
}

void TVizeBancoUniprime::GerarRegistroTrailler400(QStringList& ARemessa) {
    TRegistroCNAB registro(DescricoesDados::Registro(u"uniprime", u"TrailerUniprime400"));
    registro << qint64(ARemessa.size() + 1);
    ARemessa.append(registro.Texto());
}

void TVizeBancoUniprime::LerRetorno400(QStringList& ARetorno) {
    LerRetorno400Com(ARetorno, LeituraUniprime400());
}

void TVizeBancoUniprime::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    const QString codigoEmpresa = Copy(header, 27, 20).trimmed();
    const QString nome = Copy(header, 47, 30).trimmed();
    boleto.NumeroArquivo = StrToIntDef(CopyView(header, 109, 5), 0);
    boleto.DataArquivo = DataDDMMYY(Copy(header, 95, 6));
    boleto.DataCreditoLanc = DataDDMMYY(Copy(header, 380, 6));

    const QString detalhe = ARetorno.value(1);
    const QString agencia = Copy(detalhe, 26, fpTamanhoAgencia).trimmed();
    const QString conta = Copy(detalhe, 30, fpTamanhoConta).trimmed();
    const QString digito = Copy(detalhe, 37, 1);
    const bool cpf = Copy(detalhe, 2, 2) == u"11";
    const QString documento = cpf ? Copy(detalhe, 7, 11) : Copy(detalhe, 4, 14);

    ValidarDadosRetorno(agencia, conta);
    if (!boleto.LeCedenteRetorno && codigoEmpresa != CampoN(c.CodigoCedente, 20))
        throw qelt::Exception(u"Código da Empresa do arquivo inválido"_s);
    c.SetTipoInscricao(cpf ? pFisica : pJuridica);
    if (boleto.LeCedenteRetorno) {
        try {
            c.SetCNPJCPF(documento);
        } catch (const EVizeBoleto&) {
            // a document the beneficiary refuses is not taken
        }
        c.CodigoCedente = codigoEmpresa;
        c.Nome = nome;
        c.SetAgencia(agencia);
        c.AgenciaDigito = u"0"_s;
        c.SetConta(conta);
        c.ContaDigito = digito;
    }
}

void TVizeBancoUniprime::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                              const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    QString ocorrencia = Copy(ALinha, 109, 2);
    const int codigo = CodigoEstritoUniprime(ocorrencia);
    const TVizeTipoOcorrencia tipo = t.OcorrenciaOriginal.Tipo;
    if (codigo == 19) {
        const QString motivo = Copy(ALinha, 295, 1);
        AdicionarMotivoUniprime(t, motivo, motivo == u"A" ? u"A - Aceito"_s : u"D - Desprezado"_s);
        return;
    }
    static const int kSempre[] = {2, 6, 9, 10, 15, 17};
    const bool sempre = std::ranges::find(kSempre, codigo) != std::end(kSempre);
    for (int k = 0; k < 5; ++k) {
        QString motivo = Copy(ALinha, 319 + 2 * k, 2);
        const int valor = CodigoEstritoUniprime(motivo);
        if (k == 0 && !sempre && valor == 0)
            AdicionarMotivoUniprime(t, u"00"_s, u"Sem Motivo"_s);
        else if ((k == 0 && sempre) || valor != 0)
            AdicionarMotivoUniprime(t, motivo, CodMotivoRejeicaoToDescricao(tipo, valor));
    }
}

void TVizeBancoUniprime::LerCabecalhoRetorno240(const QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    const QString nome = Copy(header, 73, 30).trimmed();
    const QString documento = OnlyNumber(Copy(header, 19, 14));
    const QString convenio = Copy(header, 33, 20).trimmed();
    if (!boleto.LeCedenteRetorno && documento != OnlyNumber(c.CNPJCPF()))
        throw qelt::Exception(u"CNPJ\\CPF do arquivo inválido"_s);
    c.SetTipoInscricao(Copy(header, 18, 1) == u"1" ? pFisica : pJuridica);
    if (boleto.LeCedenteRetorno) {
        c.Nome = nome;
        c.SetCNPJCPF(documento);
        c.Convenio = convenio;
    }
}

QStringView TVizeBancoUniprime::NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo*) {
    return CopyView(ALinha, 38, 11);
}

} // namespace qelt::collection

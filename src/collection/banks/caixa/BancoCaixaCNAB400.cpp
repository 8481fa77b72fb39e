// Caixa Econômica Federal CNAB 400: header, detail (type 1), message record (type 2) and
// the return reader on the engine's CNAB 400 loop.
#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/caixa/BancoCaixa.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

QString ComandoCaixa400(TVizeTipoOcorrencia tipo) {
    return TextosDados::CodigoDoTipo(u"caixa", u"kComandosCaixa400", tipo, u"01");
}

struct TEspecieCaixa400 {
    const char* sigla;
    const char* codigo;
};

// Compared exactly: "dm" is not a species of this layout.
QString EspecieCaixa400(const QString& especie) {
    for (const TEspecieCaixa400& e : TextosDados::Tabela<TEspecieCaixa400>(u"caixa", u"kEspeciesCaixa400"))
        if (especie == QLatin1StringView(e.sigla)) return QString::fromLatin1(e.codigo);
    return u"00"_s;
}

QString DescontoCaixa400(const TVizeTitulo& t) {
    if (t.ValorDesconto <= 0) return u"0"_s;
    switch (t.TipoDesconto) {
    case tdPercentualAteDataInformada:
        return u"2"_s;
    case tdValorAntecipacaoDiaCorrido:
        return u"3"_s;
    case tdValorAntecipacaoDiaUtil:
        return u"4"_s;
    case tdPercentualSobreValorNominalDiaCorrido:
        return u"5"_s;
    case tdPercentualSobreValorNominalDiaUtil:
        return u"6"_s;
    default:
        return u"1"_s;
    }
}

// The kinds this layout has no code for are written as a company.
QString InscricaoCaixa400(TVizePessoaCedente tipo) {
    return tipo == pFisica ? u"01"_s : u"02"_s;
}

// The bank's settings leave only the two documented kinds; the others are written as the
// beneficiary issuing the slip.
QString EmissaoCaixa400(TVizeResponEmissao emissao) {
    return emissao == tbBancoEmite ? u"11"_s : u"20"_s;
}

} // namespace

void TVizeCaixaEconomica::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
    const TVizeCedente& c = Cedente();
    TRegistroCNAB registro(DescricoesDados::Registro(u"caixa", u"Header400"));
    registro << c.Agencia().right(4) << FormatarCodigoBeneficiario(c) << c.Nome
             << DataCNABCurta(AgoraBoleto().date(), u"ddmmyy"_s)
             << (CodigoSeteDigitos() ? u"007"_s : QString()) << NumeroRemessa;
    ARemessa.append(registro.TextoMaiusculo());
}

void TVizeCaixaEconomica::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    // The carteira is checked before the title is touched: nothing is written for it.
    const QString modalidade = DefineModalidade(ATitulo);
    const QString nossoNumero = DefineModalidadeCarteira(t.Carteira(), ATitulo) == 11
                                    ? QString(15, u'0')
                                    : MontarNossoNumeroCompleto(ATitulo).mid(2);

    const QDate vencimento = t.Vencimento();
    const bool protesto = t.DataProtesto().isValid() && t.DataProtesto() > vencimento;
    t.Instrucao1 = protesto ? u"01"_s : u"02"_s;
    t.Instrucao2 = u"00"_s;

    const QString codigoCedente = FormatarCodigoBeneficiario(c);
    const QString agencia4 = OnlyNumber(c.Agencia()).right(4);
    const QString identificacao = CodigoSeteDigitos() ? u"000"_s + codigoCedente : agencia4 + codigoCedente;
    const QString dataJuros = (t.ValorMoraJuros > 0 && t.DataMoraJuros.isValid())
                                  ? DataCNAB(t.DataMoraJuros, u"ddmmyy"_s)
                                  : u"000000"_s;
    QString dataDesconto = u"000000"_s;
    if (t.ValorDesconto > 0)
        dataDesconto = t.DataDesconto.isValid() && t.DataDesconto > QDate(2000, 1, 1)
                           ? DataCNAB(t.DataDesconto, u"ddmmyy"_s)
                           : u"777777"_s;
    QString dataMulta = u"000000"_s;
    if (t.PercentualMulta > 0)
        dataMulta = t.DataMulta.isValid() ? DataCNAB(t.DataMulta, u"ddmmyy"_s) : dataJuros;
    QString prazo = u"99"_s;
    if (protesto)
        prazo = CampoZ(vencimento.daysTo(t.DataProtesto()), 2);
    else if (t.DataBaixa.isValid() && t.DataBaixa > vencimento)
        prazo = CampoZ(vencimento.daysTo(t.DataBaixa), 2);

    const TVizeSacado& s = t.Sacado;
    const QString movimento = ComandoCaixa400(t.OcorrenciaOriginal.Tipo);
    const QString inscricao = InscricaoCaixa400(c.TipoInscricao());
    const QString documento = OnlyNumber(c.CNPJCPF());
    TRegistroCNAB detalhe(DescricoesDados::Registro(u"caixa", u"Detalhe400"));
    detalhe << inscricao << documento << identificacao << EmissaoCaixa400(c.ResponEmissao) << t.SeuNumero
            << modalidade << nossoNumero << dataJuros << DescontoCaixa400(t) << movimento << t.NumeroDocumento
            << DataCNABCurta(vencimento, u"ddmmyy"_s) << CampoValorCurto(t.ValorDocumento(), 13)
            << EspecieCaixa400(t.EspecieDoc) << (t.Aceite == atSim ? u"A"_s : u"N"_s)
            << DataCNABCurta(t.DataDocumento, u"ddmmyy"_s) << t.Instrucao1 << t.Instrucao2
            << CampoValorCurto(t.ValorMoraJuros, 13) << dataDesconto << CampoValorCurto(t.ValorDesconto, 13)
            << CampoValorCurto(t.ValorIOF, 13) << CampoValorCurto(t.ValorAbatimento, 13)
            << (s.Pessoa == pFisica ? u"01"_s : u"02"_s) << OnlyNumber(s.CNPJCPF) << s.NomeSacado
            << s.Logradouro.trimmed() + u", "_s + s.Numero.trimmed() + u' ' + s.Complemento.trimmed()
            << s.Bairro << OnlyNumber(s.CEP) << s.Cidade.trimmed() << s.UF << dataMulta
            << CampoValorCurto(t.PercentualMulta * t.ValorDocumento() / 100.0, 10)
            << s.SacadoAvalista.NomeAvalista << t.Instrucao3.trimmed() << prazo
            << qint64(aRemessa.size() + 1);

    QString texto = detalhe.Texto();
    if (!t.Mensagem.isEmpty()) {
        TRegistroCNAB mensagem(DescricoesDados::Registro(u"caixa", u"Mensagem400"));
        mensagem << inscricao << documento << agencia4 << codigoCedente << modalidade << nossoNumero
                 << movimento;
        for (int i = 0; i < 6; ++i)
            mensagem << t.Mensagem.value(i);
        mensagem << qint64(aRemessa.size() + 2);
        texto += u"\r\n"_s + mensagem.Texto();
    }
    aRemessa.append(texto.toUpper().split(u"\r\n"_s));
}

// ---------------------------------------------------------------------------------------
// Return

void TVizeCaixaEconomica::LerRetorno400(QStringList& ARetorno) {
    TLeitura400 l;
    l.tiposDetalhe = u"17"_s;
    l.seuNumero = {32, 25};
    l.valorPago = {};
    l.valorOutrasDespesas = {};
    l.liquidacaoBanco = {};
    l.liquidacaoAgencia = {};
    l.dataCredito = {294, 6};
    l.tamanhoNossoNumero = 15;
    LerRetorno400Com(ARetorno, l);
}

void TVizeCaixaEconomica::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& cedente = Cedente();
    const QString& header = ARetorno[0];
    const QString nome = Copy(header, 47, 30).trimmed();
    const QString agencia = Copy(header, 27, 4);
    const QString codigo = Copy(header, 31, 7).trimmed();
    boleto.NumeroArquivo = StrToIntDef(CopyView(header, 390, 5), 0);
    if (Copy(header, 95, 6) != u"000000") boleto.DataArquivo = DataDDMMYY(Copy(header, 95, 6));
    ValidarDadosRetorno(agencia, codigo, QString(), true);
    if (boleto.LeCedenteRetorno) {
        cedente.Nome = nome;
        cedente.SetAgencia(agencia);
        cedente.CodigoCedente = codigo;
    }
}

QStringView TVizeCaixaEconomica::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                                       const TLeitura400&) {
    const int modalidade = StrToIntDef(CopyView(ALinha, 57, 2), 0);
    ATitulo->SetCarteira(modalidade != 0 ? ModalidadeToCarteira(modalidade) : QString());
    return CopyView(ALinha, 59, 15);
}

void TVizeCaixaEconomica::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                               const TLeitura400&) {
    if (ATitulo->OcorrenciaOriginal.Tipo != toRetornoRegistroRecusado) return;
    const int motivo = StrToIntDef(CopyView(ALinha, 80, 2), 0);
    if (motivo == 0) return;
    ATitulo->MotivoRejeicaoComando.append(QString::number(motivo));
    ATitulo->DescricaoMotivoRejeicaoComando.append(
        CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, motivo));
}

} // namespace qelt::collection

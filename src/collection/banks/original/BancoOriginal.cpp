// Banco Original: identity, nosso número (modulo 10), bar code, code tables, CNAB 400
// records and return.
#include "collection/banks/original/BancoOriginal.h"
#include "collection/DescricoesDados.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

#include <algorithm>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoOriginal, cobBancoOriginal);

namespace {

struct TMotivoOriginal {
    const char* codigo;
    const char* texto;
};

const TMotivoOriginal kRecusadosOriginal[] = {
    {"03", "03 - CEP inválido – Não temos cobrador – Cobrador não Localizado"},
    {"04", "04 - Sigla do Estado inválida"},
    {"05", "05 - Data de Vencimento inválida ou fora do prazo mínimo"},
    {"06", "06 - Código do Banco inválido"},
    {"08", "08 - Nome do sacado não informado"},
    {"10", "10 - Logradouro não informado"},
    {"14", "14 - Registro em duplicidade"},
    {"19", "19 - Data de desconto inválida ou maior que a data de vencimento"},
    {"20", "20 - Valor de IOF não numérico"},
    {"21", "21 - Movimento para título não cadastrado no sistema"},
    {"22", "22 - Valor de desconto + abatimento maior que o valor do título"},
    {"25", "25 - CNPJ ou CPF do sacado inválido (aceito com restrições)"},
    {"26", "26 - Espécie de documento inválida"},
    {"27", "27 - Data de emissão do título inválida"},
    {"28", "28 - Seu número não informado"},
    {"29", "29 - CEP é igual a espaço ou zeros; ou não numérico"},
    {"30", "30 - Valor do título não numérico ou inválido"},
    {"36", "36 - Valor de permanência (mora) não numérico "},
    {"37",
     "37 - Valor de permanência inconsistente, pois, dentro de um mês, será maior que o valor do título"},
    {"38", "38 - Valor de desconto/abatimento não numérico ou inválido"},
    {"39", "39 - Valor de abatimento não numérico"},
    {"42", "42 - Título já existente em nossos registros. Nosso número não aceito "},
    {"43", "43 - Título enviado em duplicidade nesse movimento"},
    {"44", "44 - Título zerado ou em branco; ou não numérico na remessa"},
    {"46", "46 - Título enviado fora da faixa de Nosso Número, es1ipulada para o cliente."},
    {"51", "51 - Tipo/Número de Inscrição Sacador/Avalista Inválido"},
    {"52", "52 - Sacador/Avalista não informado"},
    {"53", "53 - Prazo de vencimento do título excede ao da contratação"},
    {"54", "54 - Banco informado não é nosso correspondente 140-142"},
    {"55", "55 - Banco correspondente informado não cobra este CEP ou não possui faixas de CEP cadastradas"},
    {"56", "56 - Nosso número no correspondente não foi informado"},
    {"57", "57 - Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo "
           "para protesto inválido."},
    {"58", "58 - Entradas Rejeitadas – Reprovado no Represamento para Análise"},
    {"60", "60 - CNPJ/CPF do sacado inválido – título recusado"},
    {"87", "87 - Excede Prazo máximo entre emissão e vencimento"},
    {"AA", "AA - Serviço de cobrança inválido"},
    {"AB", "AB - Serviço de \"0\" ou \"5\" e banco cobrador <> zeros"},
    {"AE", "AE - Título não possui abatimento"},
    {"AG", "AG - Movto não permitido para título À Vista/Contra Apresentação"},
    {"AH", "AH - Cancelamento de valores não permitido"},
    {"AI", "AI - Nossa carteira inválida"},
    {"AJ", "AJ - Modalidade com bancos correspondentes inválida"},
    {"AK", "AK - Título pertence a outro cliente"},
    {"AL", "AL - Sacado impedido de entrar nesta cobrança"},
    {"AT", "AT - Tipo de cobrança inválido"},
    {"AU", "AU - Data da ocorrência inválida"},
    {"AV", "AV - Valor da tarifa de cobrança inválida"},
    {"AX", "AX - Título em pagamento parcial"},
    {"AY", "AY - Título em Aberto e Vencido para acatar protestol"},
    {"BA", "BA - Banco Correspondente Recebedor não é o Cobrador Atual"},
    {"BB", "BB - Título deve estar em cartório para baixar"},
    {"BC", "BC - Análise gerencial-sacado inválido p/operação crédito"},
    {"BD", "BD - Análise gerencial-sacado inadimplente"},
    {"BE", "BE - Análise gerencial-sacado difere do exigido"},
    {"BF", "BF - Análise gerencial-vencto excede vencto da operação de crédito"},
    {"BG", "BG - Análise gerencial-sacado com baixa liquidez"},
    {"BH", "BH - Análise gerencial-sacado excede concentração"},
    {"CC", "CC - Valor de iof incompatível com a espécie documento"},
    {"CD", "CD - Efetivação de protesto sem agenda válida"},
    {"CE", "CE - Título não aceito - pessoa física"},
    {"CF", "CF - Excede prazo máximo da entrada ao vencimento"},
    {"CG", "CG - Título não aceito – por análise gerencial"},
    {"CH", "CH - Título em espera – em análise pelo banco"},
    {"CJ", "CJ - Análise gerencial-vencto do titulo abaixo przcurto"},
    {"CK", "CK - Análise gerencial-vencto do titulo abaixo przlongo"},
    {"CS", "CS - Título rejeitado pela checagem de duplicatas"},
    {"DA", "DA - Análise gerencial – Entrada de Título Descontado com limite cancelado"},
    {"DB", "DB - Análise gerencial – Entrada de Título Descontado com limite vencido"},
    {"DC", "DC - Análise gerencial - cedente com limite cancelado"},
    {"DD", "DD - Análise gerencial – cedente é sacado e teve seu limite cancelado"},
    {"DE", "DE - Análise gerencial - apontamento no Serasa"},
    {"DG", "DG - Endereço sacador/avalista não informado"},
    {"DH", "DH - Cep do sacador/avalista não informado"},
    {"DI", "DI - Cidade do sacador/avalista não informado"},
    {"DJ", "DJ - Estado do sacador/avalista inválido ou n informado"},
    {"DM", "DM - Cliente sem Código de Flash cadastrado no cobrador"},
    {"DN", "DN - Título Descontado com Prazo ZERO – Recusado"},
    {"DP", "DP - Data de Referência menor que a Data de Emissão do Título"},
    {"DT", "DT - Nosso Número do Correspondente não deve ser informado"},
    {"EB", "EB - HSBC não aceita endereço de sacado com mais de 38 caracteres"},
    {"G1", "G1 - Endereço do sacador incompleto ( lei 12.039)"},
    {"G2", "G2 - Sacador impedido de movimentar"},
    {"G3", "G3 - Concentração de cep não permitida"},
    {"G4", "G4 - Valor do título não permitido"},
    {"HA", "HA - Serviço e Modalidade Incompatíveis"},
    {"HB", "HB - Inconsistências entre Registros Título e Sacador"},
    {"HC", "HC - Ocorrência não disponível"},
    {"HD", "HD - Título com Aceite"},
    {"HF", "HF - Baixa Liquidez do Sacado"},
    {"HG", "HG - Sacado Informou que não paga Boletos"},
    {"HH", "HH - Sacado não confirmou a Nota Fiscal"},
    {"HI", "HI - Checagem Prévia não Efetuada"},
    {"HJ", "HJ - Sacado desconhece compra e Nota Fiscal"},
    {"HK", "HK - Compra e Nota Fiscal canceladas pelo sacado"},
    {"HL", "HL - Concentração além do permitido pela área de Crédito"},
    {"HM", "HM - Vencimento acima do permitido pelo área de Crédito"},
    {"HN", "HN - Excede o prazo limite da operação"},
    {"IX", "IX - Título de Cartão de Crédito não aceita instruções"},
    {"JB", "JB - Título de Cartão de Crédito inválido para o Produto"},
    {"JC", "JC - Produto somente para Cartão de Crédito"},
    {"JH", "JH - CB Direta com operação de Desconto Automático"},
    {"JI", "JI - Espécie de Documento incompatível para produto de Cartão de Crédito"},
};

const TMotivoOriginal kInstrucoesOriginal[] = {
    {"04", "04 - Data de vencimento não numérica ou inválida"},
    {"05", "05 - Data de Vencimento inválida ou fora do prazo mínimo"},
    {"14", "14 - Registro em duplicidade"},
    {"19", "19 - Data de desconto inválida ou maior que a data de vencimento"},
    {"20", "20 - Campo livre não informado"},
    {"21", "21 - Título não registrado no sistema"},
    {"22", "22 - Título baixado ou liquidado"},
    {"26", "26 - Espécie de documento inválida"},
    {"27", "27 - Instrução não aceita, por não ter sido emitida ordem de protesto ao cartório"},
    {"28", "28 - Título tem instrução de cartório ativa"},
    {"29", "29 - Título não tem instrução de carteira ativa"},
    {"30", "30 - Existe instrução de não protestar, ativa para o título"},
    {"36", "36 - Valor de permanência (mora) não numérico"},
    {"37", "37 - Título Descontado – Instrução não permitida para a carteira"},
    {"38",
     "38 - Valor do abatimento não numérico ou maior que a soma do valor do título permanência + multa"},
    {"39", "39 - Título em cartório"},
    {"40", "40 - Instrução recusada – Reprovado no Represamento para Análise"},
    {"44", "44 - Título zerado ou em branco; ou não numérico na remessa"},
    {"51", "51 - Tipo/Número de Inscrição Sacador/Avalista Inválido"},
    {"53", "53 - Prazo de vencimento do título excede ao da contratação"},
    {"57", "57 - Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo "
           "para protesto inválido"},
    {"AA", "AA - Serviço de cobrança inválido"},
    {"AE", "AE - Título não possui abatimento"},
    {"AG", "AG - Movimento não permitido – Título à vista ou contra apresentação"},
    {"AH", "AH - Cancelamento de valores inválidos"},
    {"AI", "AI - Nossa carteira inválida"},
    {"AK", "AK - Título pertence a outro cliente"},
    {"AU", "AU - Data da ocorrência inválida"},
    {"AY", "AY - Título deve estar em aberto e vencido para acatar protesto"},
    {"CB", "CB - Título possui protesto efetivado/a efetivar hoje"},
    {"CT", "CT - Título já baixado"},
    {"CW", "CW - Título já transferido"},
    {"DO", "DO - Título em Prejuízo"},
    {"JK", "JK - Produto não permite alteração de valor de título"},
    {"JQ", "JQ - Título em Correspondente – Não alterar Valor"},
    {"JS", "JS - Título possui Descontos/Abto/Mora/Multa"},
    {"JT", "JT - Título possui Agenda de Protesto/Devolução"},
};

const TMotivoOriginal kBaixasOriginal[] = {
    {"05", "05 - Solicitação de baixa para título já baixado ou liquidado"},
    {"06", "06 - Solicitação de baixa para título não registrado no sistema"},
    {"08", "08 - Solicitação de baixa para título em float"},
};

template <size_t N> QString BuscarMotivoOriginal(const TMotivoOriginal (&tabela)[N], const QString& codigo) {
    for (const TMotivoOriginal& m : tabela)
        if (codigo == QLatin1StringView(m.codigo)) return QString::fromUtf8(m.texto);
    return {};
}

struct TOcorrenciaOriginal {
    int codigo;
    TVizeTipoOcorrencia tipo;
};

const TOcorrenciaOriginal kOcorrenciasOriginal[] = {
    {1, toRetornoEntradaConfirmadaNaCip},
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {5, toRetornoDadosAlterados},
    {6, toRetornoLiquidado},
    {8, toRetornoLiquidadoEmCartorio},
    {9, toRetornoBaixaAutomatica},
    {10, toRetornoBaixaPorTerSidoLiquidado},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoBaixaRejeitada},
    {16, toRetornoInstrucaoRejeitada},
    {19, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente},
    {20, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente},
    {22, toRetornoAlteracaoSeuNumero},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoRecebimentoInstrucaoNaoProtestar},
    {40, toRetornoDebitoTarifas},
    {43, toRetornoBaixaPorProtesto},
    {96, toRetornoDebitoMensalTarifasOutrasInstrucoes},
    {97, toRetornoDebitoMensalTarifasOutrasInstrucoes},
    {98, toRetornoDebitoMensalTarifasOutrasInstrucoes},
    {99, toRetornoDebitoMensalTarifasSustacaoProtestos},
};

QString EspecieOriginal(const QString& especie) {
    static const char* const kEspecies[][2] = {{"DM", "01"}, {"NP", "02"}, {"CH", "03"}, {"LC", "04"},
                                               {"RC", "05"}, {"AP", "08"}, {"DS", "12"}};
    for (const auto& par : kEspecies)
        if (especie == QLatin1StringView(par[0])) return QString::fromLatin1(par[1]);
    return u"99"_s;
}

} // namespace

TVizeBancoOriginal::TVizeBancoOriginal(TVizeBanco* AOwner) : TVizeBancoClass(AOwner) {
    fpNome = u"ORIGINAL"_s;
    fpNumero = 212;
    fpDigito = 7;
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 3;

    TLeitura400& l = fpLeitura400;
    l.seuNumero = {117, 10};
    l.numeroDocumento = {38, 25};
    l.carteira = {83, 3};
    l.dataCredito = {386, 6};
    for (TPosicao* p : {&l.valorIOF, &l.valorOutrosCreditos, &l.valorPago, &l.valorOutrasDespesas,
                        &l.liquidacaoBanco, &l.liquidacaoAgencia})
        *p = {};
}

QString TVizeBancoOriginal::GetLocalPagamento() {
    return u"Pagavel em qualquer banco até o vencimento."_s;
}

QString TVizeBancoOriginal::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    fpModulo.CalculoPadrao();
    fpModulo.FormulaDigito = frModulo10;
    fpModulo.MultiplicadorInicial = 2;
    fpModulo.MultiplicadorFinal = 1;
    fpModulo.Documento =
        Cedente().Agencia() + ATitulo->Carteira() + CampoN(ATitulo->NossoNumero(), fpTamanhoMaximoNossoNum);
    fpModulo.Calcular();
    return QString::number(fpModulo.DigitoFinal);
}

QString TVizeBancoOriginal::MontarCodigoBarras(TVizeTitulo* ATitulo) {
    if (StrToInt64Def(ATitulo->NossoNumero(), 0) == 0)
        throw qelt::Exception(u"Banco "_s + fpNome + u":: Nosso Número não Informado"_s);
    const TVizeCedente& c = Cedente();
    const QString campoLivre = c.Agencia() + ATitulo->Carteira() + c.Operacao + ATitulo->NossoNumero() +
                               CalcularDigitoVerificador(ATitulo);
    if (campoLivre.size() != 25 || OnlyNumber(campoLivre).size() != 25)
        throw qelt::Exception(u"Banco "_s + fpNome +
                              u":: agência (4), carteira (3), operação (7) e nosso número (10) numéricos são "
                              u"necessários para o código de barras"_s);
    const QString codigo = CampoZ(fpNumero, 3) + u'9' + FatorVencimentoCodigoBarras(ATitulo->Vencimento()) +
                           CampoValor(ATitulo->ValorDocumento(), 10) + campoLivre;
    return codigo.left(4) + DigitoGeralCodigoBarras(codigo) + codigo.mid(4, 39);
}

QString TVizeBancoOriginal::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    return c.Agencia() + c.AgenciaDigito + u'/' + ATitulo->Carteira() + u'/' +
           CampoN(ATitulo->NossoNumero(), 10) + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoOriginal::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    return c.Agencia() + c.AgenciaDigito + u'/' + c.CodigoCedente;
}

QString TVizeBancoOriginal::MontarCodigoBeneficiario() {
    const TVizeCedente& c = Cedente();
    return u"090"_s + CampoN(c.Agencia(), 4) + CampoN(c.AgenciaDigito, 1) + CampoN(c.Operacao, 7);
}

QString TVizeBancoOriginal::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    switch (TipoOcorrencia) {
    case toRetornoEntradaConfirmadaNaCip:
        return u"01-Confirma Entrada Título na CIP"_s;
    case toRetornoRegistroConfirmado:
        return u"02–Entrada Confirmada"_s;
    case toRetornoRegistroRecusado:
        return u"03–Entrada Rejeitada"_s;
    case toRetornoDadosAlterados:
        return u"05-Campo Livre Alterado"_s;
    case toRetornoLiquidado:
        return u"06-Liquidação Normal"_s;
    case toRetornoLiquidadoEmCartorio:
        return u"08-Liquidação em Cartório"_s;
    case toRetornoBaixaAutomatica:
        return u"09-Baixa Automática"_s;
    case toRetornoBaixaPorTerSidoLiquidado:
        return u"10-Baixa por ter sido liquidado"_s;
    case toRetornoAbatimentoConcedido:
        return u"12-Confirma Abatimento"_s;
    case toRetornoAbatimentoCancelado:
        return u"13-Abatimento Cancelado"_s;
    case toRetornoVencimentoAlterado:
        return u"14-Vencimento Alterado"_s;
    case toRetornoBaixaRejeitada:
        return u"15-Baixa Rejeitada"_s;
    case toRetornoInstrucaoRejeitada:
        return u"16-Instrução Rejeitadas"_s;
    case toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente:
        return u"19-Confirma Recebimento de Ordem de Protesto"_s;
    case toRetornoAlteracaoSeuNumero:
        return u"22-Seu número alterado"_s;
    case toRetornoEncaminhadoACartorio:
        return u"23-Título enviado para cartório"_s;
    case toRetornoRecebimentoInstrucaoNaoProtestar:
        return u"24-Confirma recebimento de ordem de não protestar"_s;
    case toRetornoDebitoTarifas:
        return u"40-Tarifa de Entrada (debitada na Liquidação)"_s;
    case toRetornoBaixaPorProtesto:
        return u"43-Baixado por ter sido protestado"_s;
    case toRetornoDebitoMensalTarifasOutrasInstrucoes:
        return u"96, 97 e 98-Tarifas - Mês Anterior"_s;
    case toRetornoDebitoMensalTarifasSustacaoProtestos:
        return u"99-Tarifa Sobre Instruções de Protesto/Sustação – Mês Anterior"_s;
    default:
        return u"Outras ocorrências"_s;
    }
}

TVizeTipoOcorrencia TVizeBancoOriginal::CodOcorrenciaToTipo(int CodOcorrencia) {
    for (const TOcorrenciaOriginal& o : kOcorrenciasOriginal)
        if (o.codigo == CodOcorrencia) return o.tipo;
    return toTipoOcorrenciaNenhum;
}

QString TVizeBancoOriginal::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                                         const QString& CodMotivo) {
    bool numero = false;
    const int valor = CodMotivo.trimmed().toInt(&numero);
    QString codigo = numero ? CampoZ(valor, 2) : CodMotivo;
    QString texto;
    switch (TipoOcorrencia) {
    case toRetornoBaixaRejeitada:
        codigo = CampoZ(numero ? valor : 0, 2);
        texto = BuscarMotivoOriginal(kBaixasOriginal, codigo);
        if (!numero) codigo = CodMotivo;
        break;
    case toRetornoInstrucaoRejeitada:
        texto = BuscarMotivoOriginal(kInstrucoesOriginal, codigo);
        break;
    case toRetornoRegistroRecusado:
        texto = BuscarMotivoOriginal(kRecusadosOriginal, codigo);
        break;
    default:
        return {};
    }
    return texto.isEmpty() ? PadLeft(codigo, 2, u'0') + u" - Outros motivos"_s : texto;
}

QList<const TDescricaoRegistro*> TVizeBancoOriginal::DescricoesRegistros() const {
    return {&DescricoesDados::Registro(u"original", u"HeaderOriginal"),
            &DescricoesDados::Registro(u"original", u"DetalheOriginal"),
            &DescricoesDados::Registro(u"original", u"MensagemOriginal"),
            &DescricoesDados::Registro(u"original", u"TrailerOriginal")};
}

void TVizeBancoOriginal::GerarRegistroHeader400(int, QStringList& ARemessa) {
    TRegistroCNAB registro(DescricoesDados::Registro(u"original", u"HeaderOriginal"));
    registro << MontarCodigoBeneficiario() << Cedente().Nome
             << FormatarData(AgoraBoleto().date(), u"ddmmyy"_s);
    ARemessa.append(MaiusculasAZ(registro.Texto()));
}

void TVizeBancoOriginal::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    QString codigoMulta = u"0"_s;
    qint64 multa = 0;
    if (t.PercentualMulta > 0) {
        codigoMulta = u"2"_s;
        multa = RoundHalfEven(t.PercentualMulta * 100);
    } else if (t.MultaValorFixo) {
        codigoMulta = u"1"_s;
        multa = RoundHalfEven(t.ValorDocumento() * t.PercentualMulta);
    }
    int diasProtesto = t.DiasDeProtesto();
    if (diasProtesto == 0 && t.DataProtesto().isValid())
        diasProtesto = int(t.Vencimento().daysTo(t.DataProtesto()));
    const bool bancoEmite = c.ResponEmissao == tbBancoEmite || c.ResponEmissao == tbBancoReemite;

    TRegistroCNAB registro(DescricoesDados::Registro(u"original", u"DetalheOriginal"));
    registro << (c.TipoInscricao() == pFisica ? u"01"_s : u"02"_s) << OnlyNumber(c.CNPJCPF())
             << MontarCodigoBeneficiario() << t.SeuNumero << t.NossoNumero()
             << CalcularDigitoVerificador(ATitulo) << codigoMulta << multa << (multa > 0 ? u"01"_s : u"00"_s)
             << (bancoEmite ? u"1"_s : u"D"_s) << t.SeuNumero << FormatarData(t.Vencimento(), u"ddmmyy"_s)
             << CampoValor(t.ValorDocumento(), 13) << EspecieOriginal(t.EspecieDoc)
             << (t.Aceite == atSim ? u"A"_s : u"N"_s) << FormatarData(t.DataDocumento, u"ddmmyy"_s)
             << (diasProtesto > 0 ? u"00"_s : u"10"_s) << CampoValor(t.ValorMoraJuros, 13)
             << (t.DataDesconto.isValid() ? FormatarData(t.DataDesconto, u"ddmmyy"_s) : u"000000"_s)
             << CampoValor(t.ValorDesconto, 13) << CampoValor(t.ValorAbatimento, 13)
             << (s.Pessoa == pFisica ? u"01"_s : u"02"_s) << OnlyNumber(s.CNPJCPF)
             << TextoSemAcento(s.NomeSacado)
             << TextoSemAcento(s.Logradouro) + u' ' + s.Numero + u' ' + s.Complemento
             << TextoSemAcento(s.Bairro) << OnlyNumber(s.CEP) << TextoSemAcento(s.Cidade)
             << TextoSemAcento(s.UF) << (diasProtesto > 0 ? QString::number(diasProtesto).left(2) : u"00"_s)
             << qint64(aRemessa.size() + 1);
    aRemessa.append(MaiusculasAZ(registro.Texto()));
    MontarRegistroMensagem400(ATitulo, aRemessa);
}

void TVizeBancoOriginal::MontarRegistroMensagem400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    const QStringList& linhas = ATitulo->Informativo;
    if (linhas.isEmpty()) return;
    TRegistroCNAB registro(DescricoesDados::Registro(u"original", u"MensagemOriginal"));
    for (int i = 0; i < 5; ++i)
        registro << TextoSemAcento(linhas.value(i));
    registro << qint64(aRemessa.size() + 1);
    aRemessa.append(MaiusculasAZ(registro.Texto()));
}

void TVizeBancoOriginal::GerarRegistroTrailler400(QStringList& ARemessa) {
    TRegistroCNAB registro(DescricoesDados::Registro(u"original", u"TrailerOriginal"));
    registro << qint64(ARemessa.size() + 1);
    ARemessa.append(MaiusculasAZ(registro.Texto()));
}

void TVizeBancoOriginal::LerRetorno400(QStringList& ARetorno) {
    // Without a second line there is neither a detail nor a trailer to read.
    if (ARetorno.size() < 2)
        throw qelt::Exception(VIZeBoleto().NomeArqRetorno + u"não é um arquivo de retorno completo do "_s +
                              fpNome + u": falta o registro após o cabeçalho"_s);
    TVizeBancoClass::LerRetorno400(ARetorno);
}

void TVizeBancoOriginal::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& linha2 = ARetorno[1];
    boleto.DataArquivo = DataDDMMYY(Copy(ARetorno[0], 95, 6));
    c.Nome = Copy(ARetorno[0], 47, 30).trimmed();
    const bool fisica = StrToIntDef(Copy(linha2, 2, 2), 0) == 1;
    c.SetTipoInscricao(fisica ? pFisica : pJuridica); // first, so that the document is checked as what it is
    c.SetCNPJCPF(Copy(linha2, 4, 14).trimmed());
    c.Operacao = Copy(linha2, 26, 12).trimmed();
}

QString TVizeBancoOriginal::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo*, const TLeitura400&) {
    return Copy(ALinha, 63, fpTamanhoMaximoNossoNum);
}

void TVizeBancoOriginal::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                              const TLeitura400&) {
    LerMotivosRecusa400(ALinha, ATitulo, {378, 380, 382}, 2);
    LerEspecieCaracteristica400(ALinha, *ATitulo, u"Outros"_s);
}

} // namespace qelt::collection

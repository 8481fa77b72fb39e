// Banco Rendimento: identity, nosso número, bar code, code tables, CNAB 400 records and
// return.
#include "collection/banks/rendimento/BancoRendimento.h"
#include "collection/DescricoesDados.h"
#include "collection/TextosDados.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoRendimento, cobBancoRendimento);

namespace {

// Bradesco's CNAB 400 commands.
QString ComandoRendimento(TVizeTipoOcorrencia tipo) {
    return TextosDados::CodigoDoTipo(u"bradesco", u"Comandos400", tipo, u"01");
}

QString EspecieRendimento(const QString& especie) {
    const QString e = especie.trimmed();
    const char* codigo = TextosDados::TextoDoCodigo(u"rendimento", u"kEspeciesRendimento", e);
    return codigo ? QString::fromLatin1(codigo) : e;
}

} // namespace

TVizeBancoRendimento::TVizeBancoRendimento(TVizeBanco* AOwner) : TVizeBancoClass(AOwner) {
    fpDigito = 2;
    fpNome = u"RENDIMENTO"_s;
    fpNumero = 633;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;

    TLeitura400& l = fpLeitura400;
    l.carteira = {108, 1};
    l.vencimento = {};
    l.valorPago = {};
    l.valorOutrasDespesas = {};
    l.liquidacaoBanco = {};
    l.liquidacaoAgencia = {};
}

QString TVizeBancoRendimento::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    fpModulo.CalculoPadrao();
    fpModulo.MultiplicadorFinal = 7;
    fpModulo.Documento = ATitulo->Carteira() + ATitulo->NossoNumero();
    fpModulo.Calcular();
    const int resto = fpModulo.ModuloFinal;
    if (resto == 0) return u"0"_s;
    if (resto == 1) return u"P"_s;
    return QString::number(11 - resto);
}

QString TVizeBancoRendimento::MontarCodigoBarras(TVizeTitulo* ATitulo) {
    const QString codigo = u"6339"_s + FatorVencimentoCodigoBarras(ATitulo->Vencimento()) +
                           CampoValor(ATitulo->ValorDocumento(), 10) +
                           CampoN(OnlyNumber(Cedente().Agencia()), fpTamanhoAgencia) + ATitulo->Carteira() +
                           ATitulo->NossoNumero() + CampoN(Cedente().Conta().right(7), 7) + u'0';
    return codigo.left(4) + DigitoGeralCodigoBarras(codigo) + codigo.mid(4);
}

QString TVizeBancoRendimento::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return ATitulo->Carteira() + u'/' + ATitulo->NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

const TTabelaOcorrencias* TVizeBancoRendimento::TabelaOcorrencias() const {
    return &TextosDados::Ocorrencias(u"rendimento", u"kOcorrenciasRendimento", u"kDescricoesRendimento");
}

QString TVizeBancoRendimento::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                                           int CodMotivo) {
    const TTabelaMotivos& motivos = TextosDados::Motivos(u"rendimento", u"MotivosRendimento");
    if (!motivos.Trata(TipoOcorrencia)) return {};
    const QString texto = motivos.Texto(TipoOcorrencia, CodMotivo);
    return texto.isEmpty() ? CampoZ(CodMotivo, 3) + u" - Outros Motivos"_s : texto;
}

TVizeTipoOcorrencia TVizeBancoRendimento::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    return TextosDados::TipoDoCodigo(u"rendimento", u"Rendimento.CodOcorrenciaToTipoRemessa", CodOcorrencia,
                                     toRemessaRegistrar);
}

QList<const TDescricaoRegistro*> TVizeBancoRendimento::DescricoesRegistros() const {
    return DescricoesDados::Lista(u"rendimento", u"Todas");
}

void TVizeBancoRendimento::GerarRegistroHeader400(int, QStringList& ARemessa) {
    TRegistroCNAB registro(DescricoesDados::Registro(u"rendimento", u"HeaderRendimento"));
    registro << Cedente().CodigoCedente << Cedente().Nome << fpNome
             << FormatarData(AgoraBoleto().date(), u"ddmmyy"_s);
    ARemessa.append(MaiusculasAZ(registro.Texto()));
}

void TVizeBancoRendimento::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const QString inscricao = s.Pessoa == pFisica ? u"01"_s : s.Pessoa == pJuridica ? u"02"_s : u"04"_s;
    double multa = t.PercentualMulta;
    if (t.MultaValorFixo) multa = t.ValorDocumento() > 0 ? t.PercentualMulta / t.ValorDocumento() * 100 : 0;
    const QDate vencimento = t.Vencimento();
    const QString diasProtesto = t.DataProtesto().isValid() && t.DataProtesto() > vencimento
                                     ? CampoZ(vencimento.daysTo(t.DataProtesto()), 2)
                                     : u"00"_s;
    // Other kinds of title are written as simple ones, so the record keeps its width.
    const QString carac = t.CaracTitulo == tcVinculada ? u"2"_s : u"1"_s;

    TRegistroCNAB registro(DescricoesDados::Registro(u"rendimento", u"DetalheRendimento"));
    registro << inscricao << OnlyNumber(c.CNPJCPF()) << c.CodigoCedente
             << (t.PercentualMulta > 0 ? u"2"_s : u"0"_s) << RoundHalfEven(multa * 10000) << carac
             << ComandoRendimento(t.OcorrenciaOriginal.Tipo) << t.NumeroDocumento
             << FormatarData(vencimento, u"ddmmyy"_s) << CampoValorCurto(t.ValorDocumento(), 13)
             << EspecieRendimento(t.EspecieDoc) << FormatarData(t.DataDocumento, u"ddmmyy"_s)
             << CampoValorCurto(t.ValorMoraJuros, 13)
             << (t.DataDesconto.isValid() && t.DataDesconto >= QDate(2000, 1, 1)
                     ? FormatarData(t.DataDesconto, u"ddmmyy"_s)
                     : u"000000"_s)
             << CampoValorCurto(t.ValorDesconto, 13) << CampoValorCurto(t.ValorIOF, 13)
             << CampoValorCurto(t.ValorAbatimento, 13) << inscricao << OnlyNumber(s.CNPJCPF) << s.NomeSacado
             << s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento << s.Bairro << OnlyNumber(s.CEP)
             << s.Cidade << s.UF << s.SacadoAvalista.NomeAvalista << diasProtesto
             << qint64(aRemessa.size() + 1);
    const qsizetype antes = aRemessa.size();
    aRemessa.append(MaiusculasAZ(registro.Texto()));

    // Every message line goes out: the record starts with the first one.
    const QStringList& m = t.Mensagem;
    if (!m.isEmpty()) {
        TRegistroCNAB mensagem(DescricoesDados::Registro(u"rendimento", u"MensagemRendimento"));
        mensagem << m.value(0) << m.value(1) << m.value(2) << m.value(3) << qint64(antes + 2);
        aRemessa.append(MaiusculasAZ(mensagem.Texto()));
    }
}

void TVizeBancoRendimento::GerarRegistroTrailler400(QStringList& ARemessa) {
    TRegistroCNAB registro(DescricoesDados::Registro(u"rendimento", u"TrailerRendimento"));
    registro << qint64(ARemessa.size() + 1);
    ARemessa.append(MaiusculasAZ(registro.Texto()));
}

void TVizeBancoRendimento::LerRetorno400(QStringList& ARetorno) {
    if (StrToIntDef(CopyView(ARetorno.value(0), 77, 3), -1) != fpNumero)
        throw qelt::Exception(VIZeBoleto().NomeArqRetorno + u" não é um arquivo de retorno do "_s + fpNome);
    TVizeBancoClass::LerRetorno400(ARetorno);
}

void TVizeBancoRendimento::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    const QString codigoEmpresa = Copy(header, 27, 20).trimmed();
    const QString nome = Copy(header, 47, 30).trimmed();
    const QString agencia = Copy(header, 27, fpTamanhoAgencia).trimmed();
    const QString conta = Copy(header, 31, fpTamanhoConta).trimmed();
    boleto.NumeroArquivo = StrToIntDef(CopyView(header, 109, 5), 0);
    boleto.DataArquivo = DataDDMMYY(Copy(header, 95, 6));
    const QString detalhe = ARetorno.value(1);
    const bool cpf = StrToIntDef(CopyView(detalhe, 2, 2), 0) == 1;
    const QString documento = cpf ? Copy(detalhe, 7, 11) : Copy(detalhe, 4, 14);
    if (!boleto.LeCedenteRetorno && codigoEmpresa != CampoN(c.CodigoCedente, 14))
        throw qelt::Exception(u"Código da Empresa do arquivo inválido."_s);
    c.SetTipoInscricao(cpf ? pFisica : pJuridica);
    if (boleto.LeCedenteRetorno) {
        c.SetCNPJCPF(documento);
        c.CodigoCedente = codigoEmpresa;
        c.Nome = nome;
        c.SetAgencia(agencia);
        c.SetConta(conta);
    }
}

QStringView TVizeBancoRendimento::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo*,
                                                        const TLeitura400&) {
    return CopyView(ALinha, 63, 9);
}

void TVizeBancoRendimento::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                                const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    t.NumeroDocumento = t.NumeroDocumento.trimmed();
    const QString motivo = Copy(ALinha, 378, 8);
    const qint64 codigo = StrToInt64Def(motivo, 0);
    if (codigo > 0) {
        t.MotivoRejeicaoComando.append(motivo);
        t.DescricaoMotivoRejeicaoComando.append(
            CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, int(codigo)));
    }
    // A due date beginning "00" leaves the title's date as it was.
    if (Copy(ALinha, 147, 2) != u"00") t.SetVencimento(DataDDMMYY(Copy(ALinha, 147, 6)));
}

} // namespace qelt::collection

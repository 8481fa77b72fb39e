// Sicoob through Bradesco: numbering, bar code, CNAB 400 records and return.
#include "collection/banks/bradesco/BancoBradescoSicoob.h"
#include "collection/DescricoesDados.h"
#include "collection/TextosDados.h"
#include "collection/banks/bradesco/BancoBradesco.h"
#include "collection/banks/bradesco/NumeracaoBradesco.h"
#include "collection/banks/bradesco/TabelaMotivosTexto.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/CampoRetorno.h"
#include "collection/Cedente.h"
#include "collection/DescricoesBase.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoBradescoSICOOB, cobBradescoSICOOB);

namespace {

QString ComandoSicoobBradesco(TVizeTipoOcorrencia tipo) {
    return TextosDados::CodigoDoTipo(u"bradesco", u"ComandoSicoobBradesco", tipo, u"01");
}

QString EspecieSicoobBradesco(const QString& especie) {
    const char* codigo = TextosDados::TextoDoCodigo(u"bradesco", u"EspeciesSicoob", especie.trimmed());
    return codigo ? QString::fromUtf8(codigo) : especie;
}

QString InscricaoSicoobBradesco(TVizePessoa pessoa) {
    return pessoa == pFisica ? u"01"_s : (pessoa == pJuridica ? u"02"_s : u"00"_s);
}

// Bradesco's motive texts, with the Sicoob correspondent's codes and wording.
const TTabelaMotivosTexto& MotivosSicoobBradesco() {
    static const TTabelaMotivosTexto tabela([] {
        TTabelaMotivosTexto t = TTabelaMotivosTexto::Dados(u"bradesco", u"Motivos");
        t.ManterDados(u"bradesco", u"MotivosSicoobMantidos");
        t.DefinirDados(u"bradesco", u"MotivosSicoob");
        return t;
    }());
    return tabela;
}

} // namespace

TVizeBancoBradescoSICOOB::TVizeBancoBradescoSICOOB(TVizeBanco* AOwner) : TVizeBancoClass(AOwner) {
    fpDigito = 2;
    fpNome = u"Bradesco"_s;
    fpNumero = 237;
    fpTamanhoMaximoNossoNum = 6;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
    fpNumeroCorrespondente = 756;
}

unsigned TVizeBancoBradescoSICOOB::VariantesCNAB() const {
    return vcRemessa400 | vcRetorno400;
}

QString TVizeBancoBradescoSICOOB::MontarBaseNossoNumero(TVizeTitulo* ATitulo) {
    const QString ano = ATitulo->DataDocumento.isValid() ? ATitulo->DataDocumento.toString(u"yy"_s) : u"00"_s;
    return ano + PadLeft(Cedente().Convenio, 3, u'0') + ATitulo->NossoNumero();
}

QString TVizeBancoBradescoSICOOB::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    return NumeracaoBradesco::DigitoNossoNumero(u'9' + MontarBaseNossoNumero(ATitulo));
}

QString TVizeBancoBradescoSICOOB::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return MontarBaseNossoNumero(ATitulo) + CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoBradescoSICOOB::MontarCodigoBarras(TVizeTitulo* ATitulo) {
    const QString campoLivre =
        NumeracaoBradesco::CampoLivre({Cedente().Agencia(), PadLeft(OnlyNumber(ATitulo->Carteira()), 2, u'0'),
                                       MontarCampoNossoNumero(ATitulo), Cedente().Conta()});
    const QString codigo = QString::number(fpNumero) + u'9' +
                           FatorVencimentoCodigoBarras(ATitulo->Vencimento()) +
                           CampoValor(ATitulo->ValorDocumento(), 10) + campoLivre;
    return codigo.left(4) + DigitoGeralCodigoBarras(codigo) + codigo.mid(4);
}

void TVizeBancoBradescoSICOOB::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
    const TVizeCedente& c = Cedente();
    TRegistroCNAB r(DescricoesDados::Registro(u"bradesco", u"SicoobHeader400"));
    r << c.Agencia() + c.AgenciaDigito << c.CodigoCedente << c.Nome << fpNumeroCorrespondente
      << DataCNABCurta(AgoraBoleto().date(), u"ddmmyy"_s) << NumeroRemessa;
    ARemessa.append(MaiusculasAZ(r.Texto()));
}

void TVizeBancoBradescoSICOOB::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const QString digito = (c.ResponEmissao != tbCliEmite && t.NossoNumero().isEmpty())
                               ? u"0"_s
                               : CalcularDigitoVerificador(ATitulo);
    const QString comando = ComandoSicoobBradesco(t.OcorrenciaOriginal.Tipo);
    QString instrucoes;
    if (t.DataProtesto().isValid() && t.DataProtesto() > t.Vencimento())
        instrucoes = u"06"_s + CampoZ(t.Vencimento().daysTo(t.DataProtesto()), 2);
    else if (comando == u"31")
        instrucoes = u"9999"_s;
    else
        instrucoes = PadLeft(t.Instrucao1.trimmed(), 2, u'0') + PadLeft(t.Instrucao2.trimmed(), 2, u'0');
    const TVizeSacado& s = t.Sacado;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    const QDate desconto = t.DataDesconto;
    const QString mensagem1 = t.Mensagem.join(QString()).isEmpty() ? QString() : t.Mensagem.value(0);

    TRegistroCNAB d(DescricoesDados::Registro(u"bradesco", u"SicoobDetalhe400"));
    d << c.Agencia() + c.AgenciaDigito << c.CodigoCedente
      << (t.SeuNumero.isEmpty() ? t.NumeroDocumento : t.SeuNumero) << MontarCampoNossoNumero(ATitulo)
      << digito << CampoValorCurto(t.ValorDescontoAntDia, 10)
      << (c.ResponEmissao == tbCliEmite ? u"2"_s : u"1"_s) << comando
      << (t.NumeroDocumento.isEmpty() ? t.SeuNumero : t.NumeroDocumento)
      << DataCNABCurta(t.Vencimento(), u"ddmmyy"_s) << CampoValorCurto(t.ValorDocumento(), 13)
      << EspecieSicoobBradesco(t.EspecieDoc) << DataCNABCurta(t.DataDocumento, u"ddmmyy"_s) << instrucoes
      << CampoValorCurto(t.ValorMoraJuros, 13)
      << (desconto.isValid() && desconto >= QDate(2000, 1, 1) ? DataCNAB(desconto, u"ddmmyy"_s) : u"000000"_s)
      << CampoValorCurto(t.ValorDesconto, 13) << CampoValorCurto(t.ValorAbatimento, 13)
      << InscricaoSicoobBradesco(s.Pessoa) << OnlyNumber(s.CNPJCPF) << s.NomeSacado
      << QStringList{s.Logradouro, s.Numero, s.Bairro, s.Cidade, s.UF}.join(u' ') << mensagem1
      << OnlyNumber(s.CEP) << OnlyNumber(a.CNPJCPF) << InscricaoSicoobBradesco(a.Pessoa) << a.NomeAvalista
      << qint64(aRemessa.size() + 1);
    const qsizetype antes = aRemessa.size();
    aRemessa.append(MaiusculasAZ(d.Texto()));
    if (t.Mensagem.size() > 1) {
        TRegistroCNAB m(DescricoesDados::Registro(u"bradesco", u"SicoobMensagens400"));
        for (int i = 1; i <= 4; ++i)
            m << t.Mensagem.value(i);
        m << StrToInt64Def(t.Carteira().trimmed(), 0) << qint64(antes + 2);
        aRemessa.append(MaiusculasAZ(m.Texto()));
    }
}

void TVizeBancoBradescoSICOOB::GerarRegistroTrailler400(QStringList& ARemessa) {
    TRegistroCNAB r(DescricoesBase::Trailer400());
    r << qint64(ARemessa.size() + 1);
    ARemessa.append(r.Texto());
}

void TVizeBancoBradescoSICOOB::LerRetorno400(QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    if (ARetorno.isEmpty()) ARetorno.append(QString());
    const QString& h = ARetorno[0];
    if (StrToIntDef(CopyView(h, 77, 3), -1) != fpNumeroCorrespondente)
        throw qelt::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + fpNome);
    const QString nome = Copy(h, 47, 30).trimmed();
    const QString agencia = Copy(h, 101, fpTamanhoAgencia).trimmed();
    const QString agenciaDigito = Copy(h, 105, 1);
    const QString conta = Copy(h, 106, fpTamanhoConta).trimmed();
    const QString contaDigito = Copy(h, 113, 1);
    boleto.NumeroArquivo = StrToIntDef(CopyView(h, 109, 5), 0);
    boleto.DataArquivo = DataDDMMYY(Copy(h, 95, 6));
    const QString primeira = ARetorno.value(1);
    const QString documento = Copy(primeira, 4, 14);
    ValidarDadosRetorno(agencia, conta, documento.trimmed(), false);

    TVizeCedente& c = Cedente();
    c.SetTipoInscricao(StrToIntDef(CopyView(primeira, 2, 2), 0) == 1 ? pFisica : pJuridica);
    c.Nome = nome;
    c.SetCNPJCPF(c.TipoInscricao() == pFisica ? documento.right(11) : documento);
    c.SetAgencia(agencia);
    c.AgenciaDigito = agenciaDigito;
    c.SetConta(conta);
    c.ContaDigito = contaDigito;

    boleto.ListadeBoletos().Clear();
    for (int i = 1; i <= int(ARetorno.size()) - 2; ++i) {
        const QString& linha = ARetorno[i];
        if (!linha.startsWith(u'1')) {
            if (!linha.isEmpty()) NaoLida(boleto, i + 1, linha.at(0));
            continue;
        }
        TVizeTitulo& t = *boleto.CriarTituloNaLista();
        t.SeuNumero = Copy(linha, 38, 25);
        const int codigo = StrToIntDef(CopyView(linha, 109, 2), 0);
        DefinirOcorrenciaRetorno(t, codigo, CodOcorrenciaToTipo(codigo));
        if (codigo == 19) {
            const QString motivo = Copy(linha, 295, 1);
            t.MotivoRejeicaoComando.append(motivo);
            t.DescricaoMotivoRejeicaoComando.append(motivo == u"A" ? u"A - Aceito"_s : u"D - Desprezado"_s);
        } else {
            for (int k = 0; k < 5; ++k) {
                const QString texto = Copy(linha, 319 + 2 * k, 2);
                const int motivo = InteiroEstrito(texto); // blanks stop the file as well
                const bool sempre =
                    codigo == 2 || codigo == 6 || codigo == 9 || codigo == 10 || codigo == 15 || codigo == 17;
                if (k == 0 && !sempre && motivo == 0) {
                    t.MotivoRejeicaoComando.append(u"00"_s);
                    t.DescricaoMotivoRejeicaoComando.append(u"Sem Motivo"_s);
                } else if (k == 0 || motivo != 0) {
                    t.MotivoRejeicaoComando.append(texto);
                    t.DescricaoMotivoRejeicaoComando.append(
                        CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, motivo));
                }
            }
        }
        t.DataOcorrencia = DataDDMMYY(Copy(linha, 111, 6));
        t.NumeroDocumento = Copy(linha, 117, 10);
        if (Copy(linha, 147, 2) != u"00") t.SetVencimento(DataDDMMYY(Copy(linha, 147, 6)));
        t.SetValorDocumento(ValorCentavos(Copy(linha, 153, 13)));
        t.ValorIOF = ValorCentavos(Copy(linha, 215, 13));
        t.ValorAbatimento = ValorCentavos(Copy(linha, 228, 13));
        t.ValorDesconto = ValorCentavos(Copy(linha, 241, 13));
        t.ValorRecebido = ValorCentavos(Copy(linha, 254, 13));
        t.ValorMoraJuros = ValorCentavos(Copy(linha, 267, 13));
        t.ValorOutrosCreditos = ValorCentavos(Copy(linha, 280, 13));
        t.ValorDespesaCobranca = ValorCentavos(Copy(linha, 176, 13));
        t.ValorOutrasDespesas = ValorCentavos(Copy(linha, 189, 13));
        t.SetCarteira(Copy(linha, 108, 1));
        t.SetNossoNumero(Copy(linha, 76, 6));
        if (StrToIntDef(CopyView(linha, 296, 6), 0) != 0) t.DataCredito = DataDDMMYY(Copy(linha, 296, 6));
    }
}

TVizeTipoOcorrencia TVizeBancoBradescoSICOOB::CodOcorrenciaToTipo(int CodOcorrencia) {
    return OcorrenciasCorrespondente::Tipo(CodOcorrencia, false);
}

QString TVizeBancoBradescoSICOOB::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    return OcorrenciasCorrespondente::Codigo(TipoOcorrencia, false);
}

QString TVizeBancoBradescoSICOOB::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    return OcorrenciasCorrespondente::DescricaoCodigo(TipoOcorrenciaToCod(TipoOcorrencia).toInt(), false);
}

QString TVizeBancoBradescoSICOOB::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                                               int CodMotivo) {
    QString texto;
    if (MotivosSicoobBradesco().Buscar(TipoOcorrencia, QString::number(CodMotivo), texto)) return texto;
    return PadLeft(QString::number(CodMotivo), 2, u'0') + u" - Outros Motivos"_s;
}

TVizeTipoOcorrencia TVizeBancoBradescoSICOOB::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    return TextosDados::TipoDoCodigo(u"bradesco", u"BradescoSICOOB.CodOcorrenciaToTipoRemessa", CodOcorrencia,
                                     toRemessaRegistrar);
}

QList<const TDescricaoRegistro*> TVizeBancoBradescoSICOOB::DescricoesRegistros() const {
    return DescricoesDados::Lista(u"bradesco", u"TodasSicoob");
}

} // namespace qelt::collection

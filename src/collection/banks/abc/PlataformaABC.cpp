#include "collection/banks/abc/PlataformaABC.h"
#include "collection/TextosDados.h"

#include "collection/BancoClass.h"
#include "collection/Boleto.h"
#include "collection/CalcDigito.h"
#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection::PlataformaABC {

using namespace Qt::Literals::StringLiterals;

QString DigitoModulo10(const QString& documento) {
    TVizeCalcDigito calculo;
    calculo.FormulaDigito = frModulo10;
    calculo.MultiplicadorInicial = 2;
    calculo.MultiplicadorFinal = 1;
    calculo.MultiplicadorAtual = 0;
    calculo.Documento = documento;
    calculo.Calcular();
    return QString::number(calculo.DigitoFinal);
}

QString Header400(const QString& codigoEmpresa, const QString& nome, int banco, const QString& nomeBanco) {
    TRegistroCNAB registro(DescricoesDados::Registro(u"abc", u"Header400"));
    registro << codigoEmpresa << nome << banco << nomeBanco
             << DataCNABCurta(AgoraBoleto().date(), u"ddmmyy"_s);
    return MaiusculasAZ(registro.Texto());
}

bool TemAvalista(const TVizeTitulo& titulo) {
    return !titulo.Sacado.SacadoAvalista.CNPJCPF.trimmed().isEmpty();
}

QString CodigoMovimento400(TVizeTipoOcorrencia tipo) {
    return TextosDados::CodigoDoTipo(u"abc", u"CodigoMovimento400", tipo, u"01");
}

QString CodigoEspecie400(const QString& especie) {
    for (const TCodigoTexto& e : TextosDados::Textos(u"abc", u"Especies400"))
        if (especie == QLatin1StringView(e.texto)) return CampoZ(e.codigo, 2);
    return especie;
}

namespace {

// The payer's or guarantor's street, number and complement; only the street loses its accents.
QString EnderecoABC(const QString& logradouro, const QString& numero, const QString& complemento) {
    return TextoSemAcento(logradouro) + u' ' + numero + u' ' + complemento;
}

qint64 DiasDeProtestoABC(const TVizeTitulo& t) {
    if (t.DiasDeProtesto() > 0) return t.DiasDeProtesto();
    if (t.DataProtesto().isValid() && t.Vencimento().isValid())
        return t.Vencimento().daysTo(t.DataProtesto());
    return 0;
}

} // namespace

QString Detalhe400(TVizeBancoClass& banco, TVizeTitulo& t, const QString& codigoEmpresa, qint64 sequencia) {
    const TVizeCedente& c = banco.Cedente();
    const TVizeSacado& s = t.Sacado;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;

    QString tipoInscricao, documento;
    if (TemAvalista(t)) {
        tipoInscricao = a.Pessoa == pFisica ? u"03"_s : u"04"_s;
        documento = OnlyNumber(a.CNPJCPF);
    } else {
        tipoInscricao = c.TipoInscricao() == pFisica ? u"01"_s : u"02"_s;
        documento = OnlyNumber(c.CNPJCPF());
    }

    QString codigoMulta = u"0"_s;
    qint64 multa = 0;
    if (t.MultaValorFixo) {
        codigoMulta = u"1"_s;
        multa = RoundHalfEven(t.ValorDocumento() * t.PercentualMulta);
    } else if (t.PercentualMulta > 0) {
        codigoMulta = u"2"_s;
        multa = RoundHalfEven(t.PercentualMulta * 10000);
    }

    const int carteira = StrToIntDef(t.Carteira(), 0);
    const QString modalidade =
        (carteira == 4 || carteira == 110) ? u"4"_s : ((carteira == 6 || carteira == 121) ? u"6"_s : u"0"_s);
    const qint64 diasProtesto = DiasDeProtestoABC(t);

    TRegistroCNAB registro(DescricoesDados::Registro(u"abc", u"Detalhe400"));
    registro << tipoInscricao << documento << codigoEmpresa << t.SeuNumero << t.NossoNumero()
             << banco.CalcularDigitoVerificador(&t) << codigoMulta << multa << (multa > 0 ? u"01"_s : u"00"_s)
             << modalidade << CodigoMovimento400(t.OcorrenciaOriginal.Tipo) << t.NumeroDocumento
             << DataCNABCurta(t.Vencimento(), u"ddmmyy"_s) << CampoValorCurto(t.ValorDocumento(), 13)
             << banco.Numero() << CodigoEspecie400(t.EspecieDoc) << (t.Aceite == atSim ? u"A"_s : u"N"_s)
             << DataCNABCurta(t.DataDocumento, u"ddmmyy"_s) << (diasProtesto > 0 ? u"00"_s : u"10"_s)
             << CampoValorCurto(t.ValorMoraJuros, 13)
             << (t.DataDesconto.isValid() ? DataCNAB(t.DataDesconto, u"ddmmyy"_s) : u"000000"_s)
             << CampoValorCurto(t.ValorDesconto, 13) << CampoValorCurto(t.ValorIOF, 13)
             << CampoValorCurto(t.ValorAbatimento, 13) << (s.Pessoa == pFisica ? u"01"_s : u"02"_s)
             << OnlyNumber(s.CNPJCPF) << TextoSemAcento(s.NomeSacado)
             << EnderecoABC(s.Logradouro, s.Numero, s.Complemento) << TextoSemAcento(s.Bairro)
             << OnlyNumber(s.CEP) << TextoSemAcento(s.Cidade) << TextoSemAcento(s.UF) << a.NomeAvalista
             << qMax<qint64>(diasProtesto, 0) << sequencia;
    return MaiusculasAZ(registro.Texto());
}

QString BeneficiarioFinal400(const TVizeTitulo& t, const QString& tipoInscricao, qint64 sequencia) {
    if (!TemAvalista(t)) return {};
    const TVizeSacadoAvalista& a = t.Sacado.SacadoAvalista;
    TRegistroCNAB registro(DescricoesDados::Registro(u"abc", u"BeneficiarioFinal400"));
    registro << tipoInscricao << OnlyNumber(a.CNPJCPF) << EnderecoABC(a.Logradouro, a.Numero, a.Complemento)
             << TextoSemAcento(a.Bairro) << OnlyNumber(a.CEP) << TextoSemAcento(a.Cidade)
             << TextoSemAcento(a.UF) << sequencia;
    return MaiusculasAZ(registro.Texto());
}

QString Mensagem400(const QStringList& linhas, qint64 sequencia) {
    if (linhas.join(u'\n').isEmpty()) return {};
    TRegistroCNAB registro(DescricoesDados::Registro(u"abc", u"Mensagem400"));
    for (int i = 0; i < 5; ++i)
        registro << TextoSemAcento(linhas.value(i));
    registro << sequencia;
    return MaiusculasAZ(registro.Texto());
}

void AcrescentarNFe400(const TVizeTitulo& t, QStringList& remessa) {
    const TVizeListadeNFes& notas = t.ListaDadosNFe();
    const int quantidade = int(notas.Count());
    for (int inicio = 0; inicio < quantidade; inicio += 3) {
        TRegistroCNAB registro(DescricoesDados::Registro(u"abc", u"NFe400"));
        for (int k = inicio; k < inicio + 3; ++k) {
            if (k < quantidade) {
                const TVizeDadosNFe& nfe = *notas[k];
                registro << nfe.NumNFe << CampoValorCurto(nfe.ValorNFe, 13) << DataCNABCurta(nfe.EmissaoNFe)
                         << nfe.ChaveNFe;
            } else {
                registro << QString() << qint64(0) << u"00000000"_s << QString();
            }
        }
        registro << qint64(remessa.size() + 1);
        remessa.append(registro.Texto());
    }
}

TLeitura400 Leitura400() {
    TLeitura400 leitura;
    leitura.carteira = {83, 3};
    leitura.valorOutrosCreditos = {};
    leitura.valorPago = {};
    leitura.valorOutrasDespesas = {};
    leitura.liquidacaoBanco = {};
    leitura.liquidacaoAgencia = {};
    leitura.dataCredito = {386, 6};
    return leitura;
}

void LerCabecalho400(TVizeBancoClass& banco, const QStringList& retorno) {
    TVizeBoleto& boleto = banco.VIZeBoleto();
    TVizeCedente& cedente = banco.Cedente();
    const QString& header = retorno[0];
    const QString primeiro = retorno.value(1);
    boleto.DataArquivo = DataDDMMYY(Copy(header, 95, 6));
    const TVizePessoa tipo = StrToIntDef(CopyView(primeiro, 2, 2), 0) == 1 ? pFisica : pJuridica;
    const QString codigoArquivo = Copy(primeiro, 18, 20);
    if (boleto.LeCedenteRetorno) {
        cedente.Nome = Copy(header, 47, 30).trimmed();
        // The kind first, so that the document is checked as what it is.
        cedente.SetTipoInscricao(tipo);
        cedente.SetCNPJCPF(Copy(primeiro, 4, 14).trimmed());
        cedente.CodigoCedente = codigoArquivo.trimmed();
    }
    if (cedente.CodigoCedente.trimmed() != codigoArquivo.trimmed())
        throw qelt::Exception(
            QStringLiteral("O Código de cedente do arquivo %1 não é o mesmo do componente %2.")
                .arg(codigoArquivo, cedente.CodigoCedente));
    cedente.SetTipoInscricao(tipo);
}

void LerDetalhe400(TVizeBancoClass& banco, const QString& linha, TVizeTitulo* titulo) {
    banco.LerMotivosRecusa400(linha, titulo, {378, 380, 382}, 2);
    TVizeBancoClass::LerEspecieCaracteristica400(linha, *titulo, u"OUT"_s);
}

} // namespace qelt::collection::PlataformaABC

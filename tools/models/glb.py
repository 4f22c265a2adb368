"""A small glTF 2.0 binary (.glb) writer and the bits of 3D maths the model
scripts share. Standard library only: the JSON part is built with dicts,
the binary part with struct."""

import json
import math
import struct

# Accessor component types and element sizes.
FLOAT = 5126
UNSIGNED_SHORT = 5123
UNSIGNED_INT = 5125
UNSIGNED_BYTE = 5121
ARRAY_BUFFER = 34962
ELEMENT_ARRAY_BUFFER = 34963

_TYPE_SIZE = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}
_FORMAT = {FLOAT: "f", UNSIGNED_SHORT: "H", UNSIGNED_INT: "I", UNSIGNED_BYTE: "B"}


def f32(x):
    """x as the nearest 32-bit float, so bounds match the stored values."""
    return struct.unpack("<f", struct.pack("<f", x))[0]


class Gltf:
    """Collects buffer views, accessors and the JSON objects of one asset."""

    def __init__(self, generator):
        self.doc = {
            "asset": {"version": "2.0", "generator": generator},
            "scene": 0,
            "scenes": [{"nodes": []}],
            "nodes": [],
            "meshes": [],
            "materials": [],
            "accessors": [],
            "bufferViews": [],
            "buffers": [],
        }
        self.bin = bytearray()

    # --- buffers ------------------------------------------------------------

    def _view(self, data, target=None):
        while len(self.bin) % 4:
            self.bin.append(0)
        view = {"buffer": 0, "byteOffset": len(self.bin), "byteLength": len(data)}
        if target is not None:
            view["target"] = target
        self.bin.extend(data)
        self.doc["bufferViews"].append(view)
        return len(self.doc["bufferViews"]) - 1

    def accessor(self, values, kind, component=FLOAT, target=None, bounds=False):
        """values: a flat list of numbers, or a list of tuples of the kind's size."""
        size = _TYPE_SIZE[kind]
        flat = []
        for v in values:
            if isinstance(v, (tuple, list)):
                assert len(v) == size, (kind, v)
                flat.extend(v)
            else:
                flat.append(v)
        assert len(flat) % size == 0
        count = len(flat) // size
        fmt = "<%d%s" % (len(flat), _FORMAT[component])
        if component == FLOAT:
            flat = [f32(float(x)) for x in flat]
        else:
            flat = [int(x) for x in flat]
        data = struct.pack(fmt, *flat)
        acc = {
            "bufferView": self._view(data, target),
            "componentType": component,
            "count": count,
            "type": kind,
        }
        if bounds:
            cols = [flat[i::size] for i in range(size)]
            acc["min"] = [min(c) for c in cols]
            acc["max"] = [max(c) for c in cols]
        self.doc["accessors"].append(acc)
        return len(self.doc["accessors"]) - 1

    # --- objects ------------------------------------------------------------

    def add(self, kind, obj):
        self.doc.setdefault(kind, []).append(obj)
        return len(self.doc[kind]) - 1

    def material(self, name, color, roughness=0.8, metallic=0.0):
        return self.add("materials", {
            "name": name,
            "pbrMetallicRoughness": {
                "baseColorFactor": [round(c, 4) for c in color],
                "metallicFactor": metallic,
                "roughnessFactor": roughness,
            },
        })

    def primitive(self, positions, normals, uvs, indices, material, joints=None, weights=None):
        attrs = {
            "POSITION": self.accessor(positions, "VEC3", target=ARRAY_BUFFER, bounds=True),
            "NORMAL": self.accessor(normals, "VEC3", target=ARRAY_BUFFER),
            "TEXCOORD_0": self.accessor(uvs, "VEC2", target=ARRAY_BUFFER),
        }
        if joints is not None:
            attrs["JOINTS_0"] = self.accessor(joints, "VEC4", UNSIGNED_SHORT, target=ARRAY_BUFFER)
            attrs["WEIGHTS_0"] = self.accessor(weights, "VEC4", target=ARRAY_BUFFER)
        big = len(positions) > 65535
        idx = self.accessor(indices, "SCALAR", UNSIGNED_INT if big else UNSIGNED_SHORT,
                            target=ELEMENT_ARRAY_BUFFER)
        return {"attributes": attrs, "indices": idx, "material": material, "mode": 4}

    def write(self, path):
        doc = dict(self.doc)
        for key in ("materials", "meshes", "nodes"):
            if not doc.get(key):
                doc.pop(key, None)
        while len(self.bin) % 4:
            self.bin.append(0)
        doc["buffers"] = [{"byteLength": len(self.bin)}]
        text = json.dumps(doc, separators=(",", ":"), sort_keys=False).encode("utf-8")
        while len(text) % 4:
            text += b" "
        total = 12 + 8 + len(text) + 8 + len(self.bin)
        with open(path, "wb") as out:
            out.write(struct.pack("<III", 0x46546C67, 2, total))
            out.write(struct.pack("<II", len(text), 0x4E4F534A))
            out.write(text)
            out.write(struct.pack("<II", len(self.bin), 0x004E4942))
            out.write(bytes(self.bin))


def read_glb(path):
    """(json document, binary chunk) of a .glb file."""
    with open(path, "rb") as f:
        data = f.read()
    magic, version, length = struct.unpack_from("<III", data, 0)
    if magic != 0x46546C67 or version != 2 or length != len(data):
        raise ValueError("%s: not a glTF 2.0 binary" % path)
    jlen, jtype = struct.unpack_from("<II", data, 12)
    if jtype != 0x4E4F534A:
        raise ValueError("%s: first chunk is not JSON" % path)
    doc = json.loads(data[20:20 + jlen].decode("utf-8"))
    off = 20 + jlen
    binary = b""
    if off < len(data):
        blen, btype = struct.unpack_from("<II", data, off)
        if btype != 0x004E4942:
            raise ValueError("%s: second chunk is not BIN" % path)
        binary = data[off + 8:off + 8 + blen]
    return doc, binary


def read_accessor(doc, binary, index):
    """The accessor's elements as tuples (tightly packed views only)."""
    acc = doc["accessors"][index]
    view = doc["bufferViews"][acc["bufferView"]]
    size = _TYPE_SIZE[acc["type"]]
    fmt = _FORMAT[acc["componentType"]]
    n = acc["count"] * size
    start = view.get("byteOffset", 0) + acc.get("byteOffset", 0)
    flat = struct.unpack_from("<%d%s" % (n, fmt), binary, start)
    return [tuple(flat[i:i + size]) for i in range(0, n, size)]


# --- vectors and rotations ------------------------------------------------------

def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def scale(a, s):
    return tuple(x * s for x in a)


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def length(a):
    return math.sqrt(dot(a, a))


def normalize(a):
    n = length(a)
    return scale(a, 1.0 / n) if n > 1e-12 else (0.0, 1.0, 0.0)


def quat_axis(axis, degrees):
    h = math.radians(degrees) / 2.0
    s = math.sin(h)
    ax = normalize(axis)
    return (ax[0] * s, ax[1] * s, ax[2] * s, math.cos(h))


def quat_mul(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return (aw * bx + ax * bw + ay * bz - az * by,
            aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw,
            aw * bw - ax * bx - ay * by - az * bz)


def quat_euler(rx, ry, rz):
    """Degrees; X is applied first, then Y, then Z (q = qz * qy * qx)."""
    q = quat_axis((1, 0, 0), rx)
    q = quat_mul(quat_axis((0, 1, 0), ry), q)
    q = quat_mul(quat_axis((0, 0, 1), rz), q)
    return q


def quat_rotate(q, v):
    qv = (q[0], q[1], q[2])
    t = scale(cross(qv, v), 2.0)
    return add(add(v, scale(t, q[3])), cross(qv, t))


def quat_normalize(q):
    n = math.sqrt(sum(c * c for c in q))
    return tuple(c / n for c in q)
